#!/usr/bin/env bash
# Serves a built site with Debian's nginx and the site's own configuration
# (talvane.conf), on 127.0.0.1 only, as an unprivileged process: as the
# calling user, or as nobody when called by root.
#   serve.sh SITE PORT RUNDIR [EXTRA.conf]
# RUNDIR holds the server's own configuration, logs and pid; EXTRA, where
# given, is put in the server block before the site's configuration (the
# tests' slow or missing module). Runs in the foreground until stopped.
set -euo pipefail
site=$(cd "$1" && pwd)
port=$2
run=$3
extra=${4:-}
here=$(cd "$(dirname "$0")" && pwd)

mkdir -p "$run/snippets" "$run/temp"
ln -sf "$here/talvane.conf" "$here/talvane-headers.conf" "$run/snippets/"
cat >"$run/nginx.conf" <<EOF
load_module /usr/lib/nginx/modules/ngx_http_brotli_static_module.so;
worker_processes 1;
pid $run/nginx.pid;
error_log $run/error.log warn;
events { worker_connections 64; }
http {
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    access_log $run/access.log;
    client_body_temp_path $run/temp/body;
    proxy_temp_path $run/temp/proxy;
    fastcgi_temp_path $run/temp/fastcgi;
    uwsgi_temp_path $run/temp/uwsgi;
    scgi_temp_path $run/temp/scgi;
    sendfile on;
    server {
        listen 127.0.0.1:$port;
        root $site;
        ${extra:+include $extra;}
        include snippets/talvane.conf;
    }
}
EOF
command=(nginx -p "$run" -c "$run/nginx.conf" -e "$run/error.log" -g 'daemon off;')
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody:nogroup "$run"
    exec setpriv --reuid=nobody --regid=nogroup --clear-groups "${command[@]}"
fi
exec "${command[@]}"

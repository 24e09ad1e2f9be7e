// The site served as it is published: Debian's nginx with the site's own
// configuration (web/nginx/serve.sh), on 127.0.0.1, each server on a port
// and in a folder of its own.
//   const site = await serve(siteDir, {extra: 'location … { … }'});
//   site.origin, site.requests (the paths asked for, from its log), site.sent
//   (each answer's path and body bytes), await site.setDown(true|false)
//   (stopped, as a server gone away), site.close()
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import {freePort} from './common.mjs';

const kServe = new URL('../../web/nginx/serve.sh', import.meta.url).pathname;

// Once the server takes connections; an error if it ends first.
async function answers(server, port) {
    let ended = false;
    server.once('exit', () => { ended = true; });
    for (;;) {
        const up = await new Promise((resolve) => {
            const socket = net.connect(port, '127.0.0.1', () => { socket.destroy(); resolve(true); });
            socket.on('error', () => resolve(false));
        });
        if (up) return;
        if (ended) throw new Error(`nginx ended without answering on port ${port}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

// extra: directives for the server block, before the site's own (a
// location that slows or withholds a file).
export async function serve(siteDir, {extra = ''} = {}) {
    const port = await freePort();
    const run = fs.mkdtempSync(path.join(os.tmpdir(), 'talvane-nginx-'));
    fs.chmodSync(run, 0o755); // the server may run as nobody
    const extraFile = extra ? path.join(run, 'extra.conf') : '';
    if (extra) fs.writeFileSync(extraFile, extra);
    let server = null;
    const start = async () => {
        server = spawn(kServe, [siteDir, String(port), path.join(run, 'nginx'), extraFile],
                       {stdio: ['ignore', 'ignore', 'inherit']});
        await answers(server, port);
    };
    const stop = async () => {
        if (!server) return;
        const ended = new Promise((resolve) => server.once('exit', resolve));
        server.kill('SIGTERM');
        await ended;
        server = null;
    };
    await start();
    // The log's lines, combined format: the request, its status, the body's bytes.
    const logged = () => {
        const log = path.join(run, 'nginx', 'access.log');
        if (!fs.existsSync(log)) return [];
        return fs.readFileSync(log, 'utf8').split('\n').map((line) => /"[A-Z]+ (\S+) HTTP[^"]*" (\d+) (\d+)/.exec(line))
            .filter(Boolean).map(([, target, status, bytes]) => ({
                path: decodeURIComponent(new URL(target, 'http://host').pathname), status: Number(status),
                bytes: Number(bytes),
            }));
    };
    return {
        origin: `http://127.0.0.1:${port}`,
        get requests() { return logged().map((answer) => answer.path); },
        get sent() { return logged(); },
        setDown: (down) => (down ? stop() : start()),
        close: async () => {
            await stop();
            fs.rmSync(run, {recursive: true, force: true});
        },
    };
}

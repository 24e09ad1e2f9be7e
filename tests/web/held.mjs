// A server in front of the site's (nginx.mjs) that holds its answers to
// the paths a test names until the test releases them: the page's script
// or its module, for as long as the user is to use the page without them.
//   const held = await holding(origin, {script: /\/page\.[0-9a-f]+\.js$/, module: /\.wasm$/});
//   held.origin; await held.asked('script'); held.release('script'); await held.close()
// Whatever else is asked for passes straight through.
import http from 'node:http';

export const kHeldPaths = {script: /\/assets\/page\.[0-9a-f]+\.js$/, module: /\/assets\/Talvane\.[0-9a-f]+\.wasm$/};

export async function holding(origin, paths = kHeldPaths) {
    const target = new URL(origin);
    const gates = new Map(Object.keys(paths).map((name) => {
        const gate = {};
        gate.released = new Promise((resolve) => { gate.release = resolve; });
        gate.asked = new Promise((resolve) => { gate.ask = resolve; });
        return [name, gate];
    }));
    const sockets = new Set();
    const server = http.createServer(async (request, response) => {
        const name = Object.keys(paths).find((key) => paths[key].test(new URL(request.url, origin).pathname));
        if (name) {
            gates.get(name).ask();
            await gates.get(name).released;
        }
        const forwarded = http.request({host: target.hostname, port: target.port, path: request.url,
                                        method: request.method, headers: {...request.headers, host: target.host}},
                                       (answer) => {
            response.writeHead(answer.statusCode ?? 502, answer.headers);
            answer.pipe(response);
        });
        forwarded.on('error', () => response.destroy());
        request.pipe(forwarded);
    });
    server.on('connection', (socket) => {
        sockets.add(socket);
        socket.on('close', () => sockets.delete(socket));
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const gate = (name) => {
        if (!gates.has(name)) throw new Error(`holding: no path named ${name}`);
        return gates.get(name);
    };
    return {
        origin: `http://127.0.0.1:${server.address().port}`,
        asked: (name) => gate(name).asked,
        release: (name) => gate(name).release(),
        async close() {
            for (const name of gates.keys()) gate(name).release();
            for (const socket of sockets) socket.destroy();
            await new Promise((resolve) => server.close(resolve));
        },
    };
}

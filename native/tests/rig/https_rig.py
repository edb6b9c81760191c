#!/usr/bin/env python3
"""A scripted HTTPS server on 127.0.0.1 for the network tests.

    https_rig.py <folder> <certificate folder>

Listens on a free port with a server certificate of a throw-away CA and
prints one line, {"port": N, "ca": "<ca.pem>"}, once it accepts connections.
The first rig to find no <certificate folder> makes the CA and the
certificate there with openssl; later ones reuse them. Every request is appended to
<folder>/requests.jsonl as {"method", "host", "path", "headers": [[name,
value]...], "body_b64"} before it is answered. Answers come from
<folder>/script.json, read again for every request:

    {"<host><path>": <answer>, ...}      path with its query, host without port

    <answer>: {"status": 200, "headers": [["Name", "value"]...],
               "body": "text" | "body_b64": "..." |
               "body_repeat": {"text": "a", "count": N},
               "gzip": true,               compress the body, add Content-Encoding
               "stall": seconds,           wait before answering anything
               "drip": {"bytes": n, "every": seconds},   send the body slowly
               "raw_b64": "..."}           send these bytes instead and close

Header values are sent as Latin-1, so "\u00ff" puts the byte 0xFF on the
wire. An unscripted request gets a 404 with the body "unscripted".
"""

import base64
import gzip
import http.server
import json
import os
import shutil
import ssl
import subprocess
import sys
import tempfile
import threading
import time

SERVER_NAMES = [
    "api.quenvale.test",
    "*.quenvale.test",
    "*.api.quenvale.test",
    "other.test",
    "localhost",
]


def make_certificates(folder):
    ca_key = os.path.join(folder, "ca.key")
    ca_pem = os.path.join(folder, "ca.pem")
    key = os.path.join(folder, "server.key")
    csr = os.path.join(folder, "server.csr")
    pem = os.path.join(folder, "server.pem")
    ext = os.path.join(folder, "server.ext")
    ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    run = lambda *args: subprocess.run(["openssl", *args], check=True, capture_output=True)
    run("req", "-x509", *ec, "-keyout", ca_key, "-out", ca_pem, "-days", "3650",
        "-subj", "/CN=Quenvale test CA",
        "-addext", "basicConstraints=critical,CA:TRUE",
        "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    run("req", *ec, "-keyout", key, "-out", csr, "-subj", "/CN=api.quenvale.test")
    names = ",".join(["DNS:" + n for n in SERVER_NAMES] + ["IP:127.0.0.1"])
    with open(ext, "w") as out:
        out.write("subjectAltName=" + names + "\n"
                  "basicConstraints=CA:FALSE\n"
                  "keyUsage=critical,digitalSignature\n"
                  "extendedKeyUsage=serverAuth\n")
    run("x509", "-req", "-in", csr, "-CA", ca_pem, "-CAkey", ca_key, "-CAcreateserial",
        "-out", pem, "-days", "3650", "-extfile", ext)


def certificates(shared):
    """The CA and server certificate in `shared`, made by the first rig."""
    if not os.path.isdir(shared):
        parent = os.path.dirname(shared)
        os.makedirs(parent, exist_ok=True)
        made = tempfile.mkdtemp(prefix=".rig-certificates-", dir=parent)
        make_certificates(made)
        # A whole folder changes hands, so no rig reads half a set; when
        # another rig got there first, its set stands.
        try:
            os.rename(made, shared)
        except OSError:
            shutil.rmtree(made, ignore_errors=True)
    return [os.path.join(shared, name) for name in ("ca.pem", "server.pem", "server.key")]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    folder = "."
    log_lock = threading.Lock()

    def log_message(self, *args):
        pass

    def handle_one_request(self):
        try:
            super().handle_one_request()
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, TimeoutError):
            self.close_connection = True

    def read_body(self):
        if self.headers.get("Transfer-Encoding", "").lower() == "chunked":
            body = b""
            while True:
                size = int(self.rfile.readline().split(b";")[0].strip(), 16)
                if size == 0:
                    self.rfile.readline()
                    return body
                body += self.rfile.read(size)
                self.rfile.readline()
        return self.rfile.read(int(self.headers.get("Content-Length", "0")))

    def record(self, host, body):
        entry = {
            "method": self.command,
            "host": host,
            "path": self.path,
            "headers": [[name, value] for name, value in self.headers.items()],
            "body_b64": base64.b64encode(body).decode(),
        }
        with Handler.log_lock, open(os.path.join(self.folder, "requests.jsonl"), "a") as log:
            log.write(json.dumps(entry) + "\n")

    def answer(self):
        host = self.headers.get("Host", "").rsplit(":", 1)[0] if "]" not in self.headers.get(
            "Host", "") else self.headers.get("Host", "")
        self.record(host, self.read_body())
        try:
            with open(os.path.join(self.folder, "script.json")) as script_file:
                script = json.load(script_file)
        except (OSError, ValueError):
            script = {}
        reply = script.get(host + self.path, {"status": 404, "body": "unscripted"})
        time.sleep(reply.get("stall", 0))
        if "raw_b64" in reply:
            self.wfile.write(base64.b64decode(reply["raw_b64"]))
            self.wfile.flush()
            self.close_connection = True
            return
        body = body_of(reply)
        headers = [tuple(pair) for pair in reply.get("headers", [])]
        if reply.get("gzip"):
            body = gzip.compress(body, compresslevel=1)
            headers.append(("Content-Encoding", "gzip"))
        status = reply.get("status", 200)
        lines = ["HTTP/1.1 %d Scripted" % status]
        lines += ["%s: %s" % pair for pair in headers]
        lines.append("Content-Length: %d" % len(body))
        self.wfile.write(("\r\n".join(lines) + "\r\n\r\n").encode("latin-1"))
        if self.command != "HEAD":
            self.send_body(body, reply.get("drip"))

    def send_body(self, body, drip):
        step = drip["bytes"] if drip else 1 << 20
        for start in range(0, len(body), step):
            self.wfile.write(body[start:start + step])
            self.wfile.flush()
            if drip:
                time.sleep(drip["every"])

    do_GET = do_POST = do_PUT = do_DELETE = do_PATCH = do_HEAD = do_OPTIONS = answer


def body_of(reply):
    if "body_b64" in reply:
        return base64.b64decode(reply["body_b64"])
    if "body_repeat" in reply:
        repeat = reply["body_repeat"]
        return repeat["text"].encode() * repeat["count"]
    return reply.get("body", "").encode()


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    block_on_close = False


def main():
    folder, shared = sys.argv[1:3]
    Handler.folder = folder
    ca_pem, pem, key = certificates(shared)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(pem, key)
    server = Server(("127.0.0.1", 0), Handler)
    # The handshake runs in the connection's own thread, so a client that
    # stalls there holds up nobody else.
    server.socket = context.wrap_socket(server.socket, server_side=True,
                                        do_handshake_on_connect=False)
    print(json.dumps({"port": server.server_address[1], "ca": ca_pem}), flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""A stand-in for the device backend, its pairing web application and the
public key host, for tests and the demo. Python standard library and the
openssl command only.

It listens with HTTPS on 127.0.0.1 (a self-signed certificate made at start,
written to DIR/cert.pem for the client's trust store) and writes
DIR/ready.json ({"port": N, "url": "https://127.0.0.1:N"}) once it accepts
connections. Every backend request must carry "Authorization: JWT <token>":
an RS256 token signed with the key of the device named in the path, with
`identity` = that device, current `nbf`/`exp`, `iat` not in the future and a
lifetime (`exp` - `iat`) of at most an hour (and a minute of clock skew);
a token that cannot be parsed gets 400, anything else refused gets 401.

  GET /v1.1/devices/<id>/         {"dongle_id", "is_paired", "kelvo_type"}
  GET /v1/devices/<id>/owner      {"points"} (404 while unpaired)
  GET /v1.1/devices/<id>/stats    {"all": {...}, "week": {...}}
  GET /<user>.keys                the user's public keys as text, else 404
  GET /?pair=<token>              the web application: pairs the device that
                                  signed the token (payload `pair` true)

Requests are recorded (method, path without query, the Host header, whether
an Authorization header and a token came and what became of them), never the
tokens themselves. With --control stdin it
reads one JSON command per line and answers each with one JSON line; it ends
at end of input:

  {"cmd": "device", "id": ID, "is_paired": B, "kelvo_type": N, "points": N, "stats": {...}}
  {"cmd": "keys", "user": NAME, "text": TEXT}          (text null: unknown user)
  {"cmd": "misbehave", "path": PATH or "*", "mode": M, ...}
      modes: "status" (+ "status", "body"), "redirect" (+ "location"),
      "huge" (+ "bytes"), "silence", "body" (+ "body", a 200 with that text),
      "close" (connection dropped without an answer)
  {"cmd": "behave"}                                     (misbehaviour off)
  {"cmd": "requests"} -> {"requests": [...]};  {"cmd": "clear"};  {"cmd": "quit"}
"""

import argparse
import base64
import json
import os
import re
import signal
import ssl
import subprocess
import sys
import tempfile
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

DEVICE_ID = re.compile(r"^[A-Za-z0-9]{1,64}$")
USER_NAME = re.compile(r"^[A-Za-z0-9](?:[A-Za-z0-9]|-(?=[A-Za-z0-9])){0,38}$")
CLOCK_SKEW = 60  # seconds of clock difference tolerated on nbf and iat
MAX_LIFETIME = 3600 + CLOCK_SKEW  # the longest exp - iat a device token may have


def b64url_decode(part):
    if not re.fullmatch(r"[A-Za-z0-9_-]*", part):
        raise ValueError("not base64url")
    return base64.urlsafe_b64decode(part + "=" * (-len(part) % 4))


class State:
    def __init__(self, workdir):
        self.lock = threading.Lock()
        self.workdir = workdir
        self.devices = {}  # id -> dict(pubkey=path, is_paired, kelvo_type, points, stats)
        self.keys = {}  # user -> text
        self.rules = []  # misbehaviour
        self.requests = []
        self.stopping = threading.Event()
        self.release = threading.Event()  # lets silent handlers go

    def add_device(self, dongle_id, pubkey):
        self.devices[dongle_id] = {
            "pubkey": pubkey,
            "is_paired": False,
            "kelvo_type": 0,
            "points": 0,
            "stats": {"all": {"routes": 0, "distance": 0, "minutes": 0},
                      "week": {"routes": 0, "distance": 0, "minutes": 0}},
        }

    def record(self, entry):
        with self.lock:
            self.requests.append(entry)
            del self.requests[:-1000]

    def rule_for(self, path):
        with self.lock:
            for r in self.rules:
                if r.get("path") in ("*", path):
                    return dict(r)
        return None

    def verify(self, token, dongle_id, need_pair=False):
        """Returns (payload, None) for a valid token of that device, else (None, reason)."""
        dev = self.devices.get(dongle_id)
        if dev is None:
            return None, "unknown device"
        parts = token.split(".")
        if len(parts) != 3:
            return None, "malformed"
        try:
            header = json.loads(b64url_decode(parts[0]))
            payload = json.loads(b64url_decode(parts[1]))
            signature = b64url_decode(parts[2])
        except (ValueError, UnicodeDecodeError, RecursionError):
            # RecursionError: JSON nested deeper than the parser goes.
            return None, "malformed"
        if not isinstance(header, dict) or header.get("alg") != "RS256" or not isinstance(payload, dict):
            return None, "bad header"
        if not signature:
            return None, "unsigned"
        now = time.time()
        exp, nbf, iat = payload.get("exp"), payload.get("nbf"), payload.get("iat")
        if not isinstance(exp, int) or exp <= now:
            return None, "expired"
        if not isinstance(nbf, int) or nbf > now + CLOCK_SKEW:
            return None, "not yet valid"
        # A stolen token must not outlive the hour a device asks for.
        if not isinstance(iat, int) or iat > now + CLOCK_SKEW:
            return None, "issued in the future"
        if exp - iat > MAX_LIFETIME:
            return None, "lifetime too long"
        if payload.get("identity") != dongle_id:
            return None, "wrong identity"
        if need_pair and payload.get("pair") is not True:
            return None, "not a pairing token"
        with tempfile.NamedTemporaryFile(dir=self.workdir, prefix="sig") as sig:
            sig.write(signature)
            sig.flush()
            ok = subprocess.run(
                ["openssl", "dgst", "-sha256", "-verify", dev["pubkey"], "-signature", sig.name],
                input=(parts[0] + "." + parts[1]).encode(), capture_output=True).returncode == 0
        return (payload, None) if ok else (None, "bad signature")


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "standin"

    def log_message(self, fmt, *args):  # requests are recorded, not printed
        pass

    @property
    def state(self):
        return self.server.state

    def send_body(self, status, body, content_type="application/json", extra=()):
        data = body.encode() if isinstance(body, str) else body
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        for k, v in extra:
            self.send_header(k, v)
        self.end_headers()
        self.wfile.write(data)

    def send_json(self, status, obj):
        self.send_body(status, json.dumps(obj))

    def do_GET(self):
        url = urlsplit(self.path)
        auth = self.headers.get("Authorization", "")
        entry = {"method": "GET", "path": url.path, "query": sorted(parse_qs(url.query).keys()),
                 "user_agent": self.headers.get("User-Agent", ""), "token": "none",
                 "authorization": bool(auth), "host": self.headers.get("Host", "")}
        self.state.record(entry)
        self.respond(url, auth, entry)

    def respond(self, url, auth, entry):
        rule = self.state.rule_for(url.path)
        if rule is not None:
            entry["misbehaved"] = rule["mode"]
            return self.misbehave(rule, entry)

        m = re.fullmatch(r"/v1\.1/devices/([^/]+)/(stats)?|/v1/devices/([^/]+)/owner", url.path)
        if m:
            dongle_id = m.group(1) or m.group(3)
            if not DEVICE_ID.match(dongle_id):
                entry["status"] = 404
                return self.send_json(404, {"error": "no such device"})
            if not auth.startswith("JWT "):
                entry["status"] = 401
                return self.send_json(401, {"error": "authentication required"})
            payload, reason = self.state.verify(auth[4:], dongle_id)
            entry["token"] = "accepted" if payload else "refused: " + reason
            if payload is None:
                # A token that is no token is a bad request; one that is
                # refused asks for authentication.
                entry["status"] = 400 if reason == "malformed" else 401
                return self.send_json(entry["status"], {"error": "invalid token"})
            with self.state.lock:
                dev = dict(self.state.devices[dongle_id])
            if m.group(3):
                if not dev["is_paired"]:
                    entry["status"] = 404
                    return self.send_json(404, {"error": "device has no owner"})
                reply = {"points": dev["points"]}
            elif m.group(2):
                reply = dev["stats"]
            else:
                reply = {"dongle_id": dongle_id, "is_paired": dev["is_paired"], "kelvo_type": dev["kelvo_type"]}
            entry["status"] = 200
            return self.send_json(200, reply)

        if url.path == "/" and "pair" in parse_qs(url.query):
            return self.pair(parse_qs(url.query)["pair"][0], entry)

        m = re.fullmatch(r"/([^/]+)\.keys", url.path)
        if m and USER_NAME.match(m.group(1)):
            with self.state.lock:
                text = self.state.keys.get(m.group(1))
            if text is not None:
                entry["status"] = 200
                return self.send_body(200, text, "text/plain; charset=utf-8")
        entry["status"] = 404
        return self.send_body(404, "Not Found", "text/plain")

    def pair(self, token, entry):
        # The device is the one the token names; its key must have signed it.
        dongle_id = None
        try:
            payload = json.loads(b64url_decode(token.split(".")[1]))
            dongle_id = payload.get("identity") if isinstance(payload, dict) else None
        except (ValueError, IndexError, UnicodeDecodeError, RecursionError):
            pass
        entry["token"] = "pairing"
        ok = False
        if isinstance(dongle_id, str) and DEVICE_ID.match(dongle_id):
            payload, reason = self.state.verify(token, dongle_id, need_pair=True)
            entry["token"] = "pairing accepted" if payload else "pairing refused: " + reason
            if payload is not None:
                with self.state.lock:
                    self.state.devices[dongle_id]["is_paired"] = True
                ok = True
        entry["status"] = 200 if ok else 400
        page = "<html><body><h1>%s</h1></body></html>" % ("Device paired" if ok else "Pairing failed")
        return self.send_body(entry["status"], page, "text/html; charset=utf-8")

    def misbehave(self, rule, entry):
        mode = rule["mode"]
        if mode == "status":
            return self.send_body(int(rule.get("status", 500)), rule.get("body", "error"), "text/plain")
        if mode == "redirect":
            return self.send_body(302, "", "text/plain", [("Location", rule.get("location", "https://127.0.0.2/"))])
        if mode == "body":
            return self.send_body(200, rule.get("body", ""), "application/json")
        if mode == "huge":
            size = int(rule.get("bytes", 8 << 20))
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(size))
            self.end_headers()
            chunk = b" " * 65536
            entry["sent"] = 0
            try:
                while entry["sent"] < size:
                    n = min(size - entry["sent"], len(chunk))
                    self.wfile.write(chunk[:n])
                    entry["sent"] += n
            except OSError:
                pass  # the client gave up, as it should
            self.close_connection = True
            return None
        if mode == "silence":
            self.state.release.wait(120)
            self.close_connection = True
            return None
        # "close": no answer at all
        self.close_connection = True
        return None


class Server(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, address, state, context):
        self.state = state
        self.context = context
        super().__init__(address, Handler)

    def finish_request(self, request, client_address):
        # The handshake runs on the request's own thread, so a client that
        # never completes one does not hold up the others.
        try:
            request.settimeout(30)
            tls = self.context.wrap_socket(request, server_side=True)
        except (ssl.SSLError, OSError):
            return
        try:
            tls.settimeout(None)
            super().finish_request(tls, client_address)
        finally:
            try:
                tls.close()
            except OSError:
                pass


def make_certificate(workdir):
    cert, key = os.path.join(workdir, "cert.pem"), os.path.join(workdir, "cert.key")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                    "-nodes", "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1",
                    "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost"],
                   check=True, capture_output=True)
    os.chmod(key, 0o600)
    return cert, key


def control_loop(state, server, out):
    for line in sys.stdin:
        line = line.strip()
        if not line:
            continue
        try:
            reply = command(state, json.loads(line))
        except (ValueError, KeyError, TypeError) as e:
            reply = {"error": str(e)}
        out.write(json.dumps(reply) + "\n")
        out.flush()
        if reply.get("quit"):
            break
    state.stopping.set()
    state.release.set()
    server.shutdown()


def command(state, c):
    cmd = c["cmd"]
    with state.lock:
        if cmd == "device":
            dev = state.devices[c["id"]]
            for k in ("is_paired", "kelvo_type", "points", "stats"):
                if k in c:
                    dev[k] = c[k]
            return {"ok": True}
        if cmd == "keys":
            if c.get("text") is None:
                state.keys.pop(c["user"], None)
            else:
                state.keys[c["user"]] = c["text"]
            return {"ok": True}
        if cmd == "misbehave":
            state.rules.insert(0, {k: v for k, v in c.items() if k != "cmd"})
            return {"ok": True}
        if cmd == "behave":
            state.rules.clear()
            state.release.set()
            state.release = threading.Event()
            return {"ok": True}
        if cmd == "requests":
            return {"requests": list(state.requests)}
        if cmd == "clear":
            state.requests.clear()
            return {"ok": True}
        if cmd == "quit":
            return {"ok": True, "quit": True}
    return {"error": "unknown command"}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--dir", required=True, help="where cert.pem and ready.json go")
    ap.add_argument("--device", action="append", default=[], metavar="ID=PUBLIC_KEY.pem",
                    help="a device and its public key (repeatable)")
    ap.add_argument("--port", type=int, default=0)
    ap.add_argument("--control", choices=["stdin", "none"], default="stdin")
    ap.add_argument("--pair-after", type=float, help="seconds after which every device is paired")
    ap.add_argument("--subscribe-after", type=float, help="seconds after which every device is subscribed")
    ap.add_argument("--points", type=int, default=0)
    ap.add_argument("--stats", help="statistics of every device, as JSON")
    args = ap.parse_args()

    state = State(args.dir)
    for d in args.device:
        dongle_id, _, pubkey = d.partition("=")
        if not DEVICE_ID.match(dongle_id) or not os.path.isfile(pubkey):
            ap.error("--device needs ID=PUBLIC_KEY.pem with a letters-and-digits id and an existing file")
        state.add_device(dongle_id, os.path.abspath(pubkey))
        state.devices[dongle_id]["points"] = args.points
        if args.stats:
            state.devices[dongle_id]["stats"] = json.loads(args.stats)

    cert, key = make_certificate(args.dir)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server = Server(("127.0.0.1", args.port), state, context)
    port = server.server_address[1]

    def later(seconds, change):
        def run():
            if not state.stopping.wait(seconds):
                with state.lock:
                    for dev in state.devices.values():
                        dev.update(change)
                print("standin: %s" % json.dumps(change), file=sys.stderr, flush=True)
        threading.Thread(target=run, daemon=True).start()

    if args.pair_after is not None:
        later(args.pair_after, {"is_paired": True})
    if args.subscribe_after is not None:
        later(args.subscribe_after, {"is_paired": True, "kelvo_type": 1})

    ready = os.path.join(args.dir, "ready.json")
    with open(ready + ".tmp", "w") as f:
        json.dump({"port": port, "url": "https://127.0.0.1:%d" % port}, f)
    os.replace(ready + ".tmp", ready)

    signal.signal(signal.SIGTERM, lambda *_: threading.Thread(target=server.shutdown).start())
    if args.control == "stdin":
        threading.Thread(target=control_loop, args=(state, server, sys.stdout), daemon=True).start()
    try:
        server.serve_forever(poll_interval=0.2)
    except KeyboardInterrupt:
        pass
    state.stopping.set()
    state.release.set()
    server.server_close()


if __name__ == "__main__":
    main()

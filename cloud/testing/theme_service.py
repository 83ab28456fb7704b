#!/usr/bin/env python3
"""Stand-in of the cloud colour-theme service, HTTPS on 127.0.0.1, for tests.

Usage: theme_service.py CERT KEY
Prints "<production port> <staging port> <elsewhere port>" once listening.
"elsewhere" is another origin that only records what reaches it (redirect
targets). Exits when its standard input closes, or after a fixed lifetime.

POST /api/v2/themes checks, in order: the key (X-API-Key, else 403), the
bearer token (Authorization, else 401; an expired token gives 401 too), the
content type (application/json, else 415) and the body's shape (else 400);
a name holding "-" or empty is refused with 400 (the service's name rule);
otherwise the theme is stored and answered with 201 and the theme as JSON.

Control, one JSON object per input line, answered by one output line:
  {"op": "configure", "key": K, "token": T}   what the service accepts; "ok"
  {"op": "expire"}                            the token no longer counts; "ok"
  {"op": "script", "steps": [STEP, ...]}      answers for the next requests, in order; "ok"
  {"op": "received"}                          every request so far, as a JSON list
  {"op": "stored"}                            every stored theme, as a JSON list
  {"op": "reset"}                             forgets steps, requests and themes; "ok"
A STEP replaces the normal answer of one request (any route, any port):
  {"status": N, "body": text}   that status and body (default body: {})
  {"delay_ms": D, ...}          waits D ms first, then answers as the rest says
  {"expire": true, ...}         the token expires, then the rest answers
  {"silent": true}              reads the request and never answers
  {"drop": true}                closes the connection without an answer
  {"malformed": true}           status 201 with a body that is not JSON
  {"huge": N}                   status 201 with an N-byte body
  {"redirect": URL, "status": 302|307|...}   a redirect to URL
  {"normal": true}              the normal answer
"""
import json
import os
import socket
import ssl
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "qorvia", "network"))
from loopback_common import listen, read_head, read_request, respond, serve_in_background  # noqa: E402

LIFETIME_SECONDS = 600
SILENT_SECONDS = 30
THEMES_PATH = "/api/v2/themes"

lock = threading.Lock()
state = {"key": None, "token": None, "expired": False, "steps": [], "received": [], "stored": []}


def parse_request(raw):
    head, _, body = raw.partition(b"\r\n\r\n")
    lines = head.decode("latin-1").split("\r\n")
    method, target, _ = lines[0].split(" ", 2)
    headers = [[n.strip(), v.strip()] for n, _, v in (line.partition(":") for line in lines[1:])]
    return {"method": method, "path": target, "headers": headers, "body": body.decode("utf-8", "replace")}


def header(request, name):
    for n, v in request["headers"]:
        if n.lower() == name.lower():
            return v
    return None


def good_shape(theme):
    if not isinstance(theme, dict) or set(theme) != {"harmony", "name", "swatches"}:
        return False
    if not isinstance(theme["harmony"], dict) or not isinstance(theme["name"], str):
        return False
    swatches = theme["swatches"]
    if not isinstance(swatches, list) or not 1 <= len(swatches) <= 5:
        return False
    for s in swatches:
        if not isinstance(s, dict) or s.get("mode") not in ("rgb", "cmyk"):
            return False
        values = s.get("values")
        if not isinstance(values, list) or len(values) != (4 if s["mode"] == "cmyk" else 3):
            return False
        if not all(isinstance(v, (int, float)) for v in values):
            return False
    return True


def normal_answer(conn, request):
    if request["method"] != "POST" or request["path"] != THEMES_PATH:
        return respond(conn, 404, b'{"error":"no such route"}')
    with lock:
        key, token, expired = state["key"], state["token"], state["expired"]
    if key is None or header(request, "X-API-Key") != key:
        return respond(conn, 403, b'{"error":"wrong key"}')
    if token is None or expired or header(request, "Authorization") != "Bearer " + token:
        return respond(conn, 401, b'{"error":"not signed in"}')
    if header(request, "Content-Type") != "application/json":
        return respond(conn, 415, b'{"error":"not JSON"}')
    try:
        theme = json.loads(request["body"])
    except ValueError:
        theme = None
    if not good_shape(theme):
        return respond(conn, 400, b'{"error":"not a theme"}')
    if theme["name"] == "" or "-" in theme["name"]:
        return respond(conn, 400, b'{"error":"name not allowed"}')
    with lock:
        theme = dict(theme, id="theme-%d" % (len(state["stored"]) + 1))
        state["stored"].append(theme)
    respond(conn, 201, json.dumps(theme).encode(), [("Content-Type", "application/json")])


def scripted_answer(conn, request, step):
    time.sleep(step.get("delay_ms", 0) / 1000.0)
    if step.get("expire"):
        with lock:
            state["expired"] = True
    if step.get("silent"):
        time.sleep(SILENT_SECONDS)
    elif step.get("drop"):
        conn.shutdown(socket.SHUT_RDWR)
    elif step.get("malformed"):
        respond(conn, 201, b'{"id": "theme-', [("Content-Type", "application/json")])
    elif "huge" in step:
        respond(conn, 201, b"x" * int(step["huge"]))
    elif "redirect" in step:
        respond(conn, int(step.get("status", 302)), b"moved", [("Location", step["redirect"])])
    elif "status" in step:
        respond(conn, int(step["status"]), step.get("body", "{}").encode())
    else:
        normal_answer(conn, request)


def handle(conn, origin):
    head = read_head(conn)
    if head is None:
        return
    request = parse_request(read_request(conn, head))
    request["origin"] = origin
    with lock:
        state["received"].append(request)
        step = state["steps"].pop(0) if state["steps"] and origin != "elsewhere" else None
    if origin == "elsewhere":
        respond(conn, 200, b"elsewhere")
    elif step is not None:
        scripted_answer(conn, request, step)
    else:
        normal_answer(conn, request)


def control():
    for line in sys.stdin:
        try:
            command = json.loads(line)
            op = command.get("op")
            with lock:
                if op == "configure":
                    state["key"], state["token"], state["expired"] = command["key"], command["token"], False
                    answer = "ok"
                elif op == "expire":
                    state["expired"] = True
                    answer = "ok"
                elif op == "script":
                    state["steps"] = list(command["steps"])
                    answer = "ok"
                elif op == "reset":
                    state["steps"], state["received"], state["stored"] = [], [], []
                    answer = "ok"
                elif op == "received":
                    answer = json.dumps(state["received"])
                elif op == "stored":
                    answer = json.dumps(state["stored"])
                else:
                    answer = "unknown"
        except (ValueError, KeyError, TypeError, AttributeError):
            answer = "bad"
        print(answer, flush=True)
    os._exit(0)


def main():
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[1], sys.argv[2])
    listeners = [(listen(), origin) for origin in ("production", "staging", "elsewhere")]
    for listener, origin in listeners:
        serve_in_background(listener, context, lambda conn, origin=origin: handle(conn, origin), SILENT_SECONDS + 5)
    print(" ".join(str(l.getsockname()[1]) for l, _ in listeners), flush=True)
    threading.Thread(target=control, daemon=True).start()
    time.sleep(LIFETIME_SECONDS)
    os._exit(0)


if __name__ == "__main__":
    main()

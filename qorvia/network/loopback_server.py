#!/usr/bin/env python3
"""HTTP and HTTPS test server on 127.0.0.1 for the transport's tests.

Usage: loopback_server.py CERT KEY
Prints "<http port> <https port>" once listening. Exits when its standard
input closes, or after a fixed lifetime at the latest.

Routes (query parameters in brackets):
  /status/N          answers N, with a short body unless N forbids one
  /echo              answers 200 with the exact bytes of the request as body
  /early             answers 413 once the request head is in, then reads the body
  /silent            reads the request and never answers
  /drop              announces 100000 bytes, sends 1000, closes
  /chunked[length]   a chunked body of five pieces (with a Content-Length
                     header of length too, which chunking overrides)
  /repeat            the header X-Repeat twice: "first", then "second"
  /redirect[code,to] answers code (302) with Location: to
  /loop              answers 302 with Location: /loop
  /bytes[n]          n bytes (0..255 repeating) with Content-Length
  /slow              1000 bytes, then a byte every 100 ms, for 20 s
  /gzip              "compressed body" gzip-coded, with Content-Encoding: gzip
  /answer[cl,te,body,raw,drip]
                     answers 200 with body (default "hello") framed as asked: a
                     Content-Length line for each cl as written; with te, a
                     Transfer-Encoding line of te and the body coded by each of
                     its codings in turn (gzip, deflate, chunked), or sent as
                     written with raw; drip: seconds between body bytes
"""
import os
import gzip
import ssl
import sys
import threading
import time
import urllib.parse
import zlib

from loopback_common import listen, read_head, read_request, respond, serve_in_background

LIFETIME_SECONDS = 600
SILENT_SECONDS = 20


def chunked(body):
    pieces = [body[i:i + 3] for i in range(0, len(body), 3)]
    return b"".join(b"%x\r\n%s\r\n" % (len(p), p) for p in pieces) + b"0\r\n\r\n"


CODINGS = {"gzip": gzip.compress, "deflate": zlib.compress, "chunked": chunked}


def answer(conn, query):
    body = query.get("body", ["hello"])[0].encode()
    lines = ["HTTP/1.1 200 Test"] + ["Content-Length: %s" % value for value in query.get("cl", [])]
    if "te" in query:
        lines.append("Transfer-Encoding: %s" % query["te"][0])
        if "raw" not in query:
            for coding in query["te"][0].split(","):
                body = CODINGS.get(coding.strip(), bytes)(body)
    lines.append("Connection: close")
    conn.sendall(("\r\n".join(lines) + "\r\n\r\n").encode())
    drip = float(query.get("drip", ["0"])[0])
    if drip <= 0:
        conn.sendall(body)
        return
    for i in range(len(body)):
        conn.sendall(body[i:i + 1])
        time.sleep(drip)


def handle(conn):
    try:
        head = read_head(conn)
        if head is None:
            return
        if head.split(b" ", 2)[1].startswith(b"/early"):
            respond(conn, 413, b"too large")  # before reading the body
            read_request(conn, head)  # then drained, so that closing resets nothing
            return
        raw = read_request(conn, head)
        if raw is None:
            return
        target = raw.split(b"\r\n", 1)[0].split(b" ")[1].decode()
        url = urllib.parse.urlsplit(target)
        query = dict(urllib.parse.parse_qsl(url.query))
        path = url.path
        if path.startswith("/status/"):
            status = int(path[len("/status/"):])
            respond(conn, status, b"" if status in (204, 304) else ("status %d" % status).encode())
        elif path == "/echo":
            respond(conn, 200, raw)
        elif path == "/silent":
            time.sleep(SILENT_SECONDS)
        elif path == "/drop":
            conn.sendall(b"HTTP/1.1 200 Test\r\nContent-Length: 100000\r\n\r\n" + b"x" * 1000)
        elif path == "/chunked":
            length = ("Content-Length: %s\r\n" % query["length"]) if "length" in query else ""
            conn.sendall(b"HTTP/1.1 200 Test\r\nTransfer-Encoding: chunked\r\n%sConnection: close\r\n\r\n"
                         % length.encode())
            for i in range(5):
                piece = ("piece%d;" % i).encode()
                conn.sendall(b"%x\r\n%s\r\n" % (len(piece), piece))
            conn.sendall(b"0\r\n\r\n")
        elif path == "/repeat":
            respond(conn, 200, b"r", [("X-Repeat", "first"), ("x-repeat", "second")])
        elif path == "/redirect":
            respond(conn, int(query.get("code", "302")), b"moved", [("Location", query.get("to", "/"))])
        elif path == "/loop":
            respond(conn, 302, b"again", [("Location", "/loop")])
        elif path == "/gzip":
            respond(conn, 200, gzip.compress(b"compressed body"), [("Content-Encoding", "gzip")])
        elif path == "/answer":
            answer(conn, urllib.parse.parse_qs(url.query, keep_blank_values=True))
        elif path == "/bytes":
            n = int(query.get("n", "0"))
            conn.sendall(b"HTTP/1.1 200 Test\r\nContent-Length: %d\r\nConnection: close\r\n\r\n" % n)
            pattern = memoryview(bytes(range(256)) * 4096)  # 1 MB, whole periods
            while n > 0:
                piece = pattern[:min(n, len(pattern))]
                conn.sendall(piece)
                n -= len(piece)
        elif path == "/slow":
            conn.sendall(b"HTTP/1.1 200 Test\r\nContent-Length: 100000\r\n\r\n" + b"s" * 1000)
            end = time.time() + SILENT_SECONDS
            while time.time() < end:
                conn.sendall(b"s")
                time.sleep(0.1)
        else:
            respond(conn, 404, b"no such route")
    except (OSError, ValueError, IndexError, ssl.SSLError):
        pass
    finally:
        try:
            conn.close()
        except OSError:
            pass


def main():
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[1], sys.argv[2])
    plain, secure = listen(), listen()
    serve_in_background(plain, None, handle, SILENT_SECONDS + 5)
    serve_in_background(secure, context, handle, SILENT_SECONDS + 5)
    print(plain.getsockname()[1], secure.getsockname()[1], flush=True)

    def watch_stdin():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=watch_stdin, daemon=True).start()
    time.sleep(LIFETIME_SECONDS)
    os._exit(0)


if __name__ == "__main__":
    main()

"""What the loopback test servers share: a listener on 127.0.0.1, a thread per
connection (TLS first when a context is given), reading a request and the one
way they answer."""
import socket
import ssl
import threading


def listen():
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(64)
    return listener


def serve(listener, context, handle, timeout):
    """Accepts for ever; handle(conn) runs on a thread of its own per connection,
    which is closed after it; a peer that goes away early ends only its thread."""
    while True:
        conn, _ = listener.accept()

        def run(conn=conn):
            if context is not None:
                try:
                    conn.settimeout(timeout)
                    conn = context.wrap_socket(conn, server_side=True)
                except (OSError, ssl.SSLError):
                    conn.close()
                    return
            try:
                handle(conn)
            except (OSError, ValueError, IndexError, ssl.SSLError):
                pass
            finally:
                try:
                    conn.close()
                except OSError:
                    pass

        threading.Thread(target=run, daemon=True).start()


def serve_in_background(listener, context, handle, timeout):
    threading.Thread(target=serve, args=(listener, context, handle, timeout), daemon=True).start()


def read_request(conn, data):
    """The whole request: its head (data) and the body its Content-Length announces."""
    head, _, rest = data.partition(b"\r\n\r\n")
    length = 0
    for line in head.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value.strip())
    while len(rest) < length:
        piece = conn.recv(65536)
        if not piece:
            break
        rest += piece
    return head + b"\r\n\r\n" + rest


def read_head(conn):
    data = b""
    while b"\r\n\r\n" not in data:
        piece = conn.recv(1)
        if not piece:
            return None
        data += piece
    return data


def respond(conn, status, body=b"", headers=()):
    lines = ["HTTP/1.1 %d Test" % status]
    lines += ["%s: %s" % h for h in headers]
    if status not in (204, 304) and status >= 200:
        lines.append("Content-Length: %d" % len(body))
    lines.append("Connection: close")
    conn.sendall(("\r\n".join(lines) + "\r\n\r\n").encode() + body)

#!/usr/bin/env python3
"""HTTPS peer for the client's integration tests, on 127.0.0.1.

Usage: https_server.py CERT KEY
Prints the port it listens on as one line, then answers by path:
  /date        200 with "Date: Sun, 06 Nov 1994 08:49:37 GMT"
  /no-date     200 without a Date field
  /bad-date    200 with "Date: not a date"
  /unavailable 503 with the same Date as /date
  /slow        the /date answer after five seconds
It stops when its standard input closes, so it never outlives the test.
"""
import os
import socket
import ssl
import sys
import threading
import time

DATE = "Sun, 06 Nov 1994 08:49:37 GMT"
ANSWERS = {
    "/date": ("200 OK", [("Date", DATE)]),
    "/no-date": ("200 OK", []),
    "/bad-date": ("200 OK", [("Date", "not a date")]),
    "/unavailable": ("503 Service Unavailable", [("Date", DATE)]),
    "/slow": ("200 OK", [("Date", DATE)]),
}
BODY = b"shelter test peer\n"


def read_request_path(conn):
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = conn.recv(4096)
        if not chunk or len(data) > 65536:
            return None
        data += chunk
    parts = data.split(b"\r\n", 1)[0].split(b" ")
    return parts[1].decode("ascii", "replace") if len(parts) == 3 else None


def serve(context, raw):
    try:
        with context.wrap_socket(raw, server_side=True) as conn:
            path = read_request_path(conn)
            status, fields = ANSWERS.get(path, ("404 Not Found", [("Date", DATE)]))
            if path == "/slow":
                time.sleep(5)
            head = "HTTP/1.1 " + status + "\r\n"
            for name, value in fields + [("Content-Length", str(len(BODY))), ("Connection", "close")]:
                head += name + ": " + value + "\r\n"
            conn.sendall(head.encode("ascii") + b"\r\n" + BODY)
    except (OSError, ssl.SSLError):
        pass  # a client that rejects the certificate or hangs up early


def stop_when_stdin_closes():
    sys.stdin.buffer.read()
    os._exit(0)


def main():
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[1], sys.argv[2])
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    threading.Thread(target=stop_when_stdin_closes, daemon=True).start()
    print(listener.getsockname()[1], flush=True)
    while True:
        raw, _ = listener.accept()
        threading.Thread(target=serve, args=(context, raw), daemon=True).start()


if __name__ == "__main__":
    main()

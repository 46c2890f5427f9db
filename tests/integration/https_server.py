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
import time

from tls_peer import read_request_head, run

DATE = "Sun, 06 Nov 1994 08:49:37 GMT"
ANSWERS = {
    "/date": ("200 OK", [("Date", DATE)]),
    "/no-date": ("200 OK", []),
    "/bad-date": ("200 OK", [("Date", "not a date")]),
    "/unavailable": ("503 Service Unavailable", [("Date", DATE)]),
    "/slow": ("200 OK", [("Date", DATE)]),
}
BODY = b"shelter test peer\n"


def request_path(head):
    parts = head.split(b"\r\n", 1)[0].split(b" ")
    return parts[1].decode("ascii", "replace") if len(parts) == 3 else None


def serve(conn):
    head = read_request_head(conn)
    path = request_path(head) if head else None
    status, fields = ANSWERS.get(path, ("404 Not Found", [("Date", DATE)]))
    if path == "/slow":
        time.sleep(5)
    answer = "HTTP/1.1 " + status + "\r\n"
    for name, value in fields + [("Content-Length", str(len(BODY))), ("Connection", "close")]:
        answer += name + ": " + value + "\r\n"
    conn.sendall(answer.encode("ascii") + b"\r\n" + BODY)


if __name__ == "__main__":
    run(serve)

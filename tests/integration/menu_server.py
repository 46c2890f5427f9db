#!/usr/bin/env python3
"""HTTPS peer for the menu's connectivity check, on 127.0.0.1.

Usage: menu_server.py CERT KEY
Prints the port it listens on as one line, then answers every request with 200
and the answer set by the commands on its standard input, one a line:
  date TEXT      later answers carry "Date: TEXT" (the first answer has no Date field)
  no-date        later answers carry no Date field
  delay SECONDS  later answers are sent this long after their request came
  hold SECONDS   later requests wait, unanswered, until "release" or until
                 SECONDS have passed since this command
  release        answers every waiting request and stops holding
  count          prints "RECEIVED WAITING": requests so far, and those held now
It stops when its standard input closes, so it never outlives the test.
"""
import os
import socket
import ssl
import sys
import threading
import time

BODY = b"shelter menu peer\n"
state = {"date": None, "delay": 0.0, "hold": False, "received": 0, "waiting": 0}
changed = threading.Condition()


def read_request(conn):
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = conn.recv(4096)
        if not chunk or len(data) > 65536:
            return False
        data += chunk
    return True


def serve(context, raw):
    try:
        with context.wrap_socket(raw, server_side=True) as conn:
            if not read_request(conn):
                return
            with changed:
                state["received"] += 1
                date, delay = state["date"], state["delay"]
                if state["hold"]:
                    state["waiting"] += 1
                    changed.wait_for(lambda: not state["hold"])
                    state["waiting"] -= 1
            time.sleep(delay)
            head = "HTTP/1.1 200 OK\r\n"
            if date is not None:
                head += "Date: " + date + "\r\n"
            head += "Content-Length: %d\r\nConnection: close\r\n\r\n" % len(BODY)
            conn.sendall(head.encode("latin-1") + BODY)
    except (OSError, ssl.SSLError):
        pass  # a client that gave up before the answer


def release():
    with changed:
        state["hold"] = False
        changed.notify_all()


def command(line):
    word, _, rest = line.partition(" ")
    with changed:
        if word == "date":
            state["date"] = rest
        elif word == "no-date":
            state["date"] = None
        elif word == "delay":
            state["delay"] = float(rest)
        elif word == "hold":
            state["hold"] = True
            threading.Timer(float(rest), release).start()
        elif word == "release":
            release()
        elif word == "count":
            print(state["received"], state["waiting"], flush=True)


def read_commands():
    for line in sys.stdin:
        command(line.rstrip("\n"))
    os._exit(0)


def main():
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[1], sys.argv[2])
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    print(listener.getsockname()[1], flush=True)
    threading.Thread(target=read_commands, daemon=True).start()
    while True:
        raw, _ = listener.accept()
        threading.Thread(target=serve, args=(context, raw), daemon=True).start()


if __name__ == "__main__":
    main()

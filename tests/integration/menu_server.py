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
import threading
import time

from tls_peer import read_request_head, run

BODY = b"shelter menu peer\n"
state = {"date": None, "delay": 0.0, "hold": False, "received": 0, "waiting": 0}
changed = threading.Condition()


def serve(conn):
    if read_request_head(conn) is None:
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


if __name__ == "__main__":
    run(serve, command)

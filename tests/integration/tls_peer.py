"""The part every local HTTPS test peer shares: a TLS listener on a free port of
127.0.0.1 that prints its port, reads its standard input on a thread of its own
(and exits when it closes, so it never outlives the test), and serves each
connection on a thread."""
import os
import socket
import ssl
import sys
import threading


def read_request_head(conn):
    """The request's head up to the blank line, or None when the client stops early."""
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = conn.recv(4096)
        if not chunk or len(data) > 65536:
            return None
        data += chunk
    return data


def run(serve, on_line=None):
    """serve(tls_connection) answers one connection; on_line(text) takes each input line."""
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[1], sys.argv[2])
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    print(listener.getsockname()[1], flush=True)

    def read_input():
        for line in sys.stdin:
            if on_line:
                on_line(line.rstrip("\n"))
        os._exit(0)

    def handle(raw):
        try:
            with context.wrap_socket(raw, server_side=True) as conn:
                serve(conn)
        except (OSError, ssl.SSLError):
            pass  # a client that rejects the certificate, gives up or hangs up early

    threading.Thread(target=read_input, daemon=True).start()
    while True:
        raw, _ = listener.accept()
        threading.Thread(target=handle, args=(raw,), daemon=True).start()

"""The update check's other end for the end-to-end cases: a web server of the case's own on loopback, the manifests
it answers with, and the way a person starts a check."""

import os
import re
import socket
import threading
import time

import e2e
from e2e import Orvane

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def running_version():
    """The version the program was built as: the project's version in the top CMakeLists.txt."""
    with open(os.path.join(SOURCE, "CMakeLists.txt"), encoding="utf-8") as f:
        return re.search(r"project\(orvane VERSION ([0-9.]+)", f.read()).group(1)


def manifest(version, description="Faster and kinder to the eyes.", free="Yes"):
    body = (f"<?xml version=\"1.0\"?>\n<Update><CurrentVersion>{version}</CurrentVersion>"
            f"<Description>{description}</Description><Free>{free}</Free></Update>\n")
    return (f"HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\nContent-Length: {len(body.encode())}\r\n\r\n"
            f"{body}").encode()


class WebSite:
    """A web server on 127.0.0.1 at a port the system picks. It reads each request up to its empty line and keeps
    it; then it answers with the bytes it was given and closes, or, given none, keeps the connection open and
    silent until answer_waiting. Given a pause, it sends the answer 64 KiB at a time with that pause between."""

    PIECE = 64 * 1024

    def __init__(self, answer=None, pause=0.0):
        self.answer = answer
        self.pause = pause
        self.requests = []
        self.waiting = []
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.address = f"http://127.0.0.1:{self.listener.getsockname()[1]}"
        threading.Thread(target=self.serve, daemon=True).start()

    def serve(self):
        while True:
            try:
                connection, _ = self.listener.accept()
            except OSError:
                return  # closed
            connection.settimeout(e2e.SHOW_TIMEOUT)
            request = b""
            try:
                while b"\r\n\r\n" not in request:
                    part = connection.recv(4096)
                    if not part:
                        break
                    request += part
            except OSError:
                pass
            self.requests.append(request)
            if self.answer is None:
                self.waiting.append(connection)
            else:
                try:
                    for start in range(0, len(self.answer), self.PIECE):
                        connection.sendall(self.answer[start:start + self.PIECE])
                        time.sleep(self.pause)
                except OSError:
                    pass  # the program has closed it: the window went before the answer was whole
                connection.close()

    def answer_waiting(self, answer):
        for connection in self.waiting:
            try:
                connection.sendall(answer)
            except OSError:
                pass  # the program has closed it: what it should do once the window has gone
            connection.close()
        self.waiting = []

    def close(self):
        self.listener.close()
        self.answer_waiting(b"")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


def closed_port_address():
    """A web site at a port where nothing listens: connecting there is refused."""
    probe = socket.create_server(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    return f"http://127.0.0.1:{port}"


def check_for_updates(orvane):
    """"Check Now", then Return in the version window, which presses its default button "Check for Updates"."""
    orvane.choose_menu_item("Check for Update", 0)
    orvane.focus_on(orvane.wait_for_window("Self Test"))
    Orvane.press("Return")

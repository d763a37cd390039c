"""Debian's real browsers as a test session's default browser, in a network namespace of the test
process's own where the chapter pages' host is a loopback address: a page server there writes
down each page a browser asks for, so a test knows what reached the browser without any address
outside the namespace ever being reached.

A browser is made the default as a desktop makes it: a desktop entry in the session's own
applications folder, named for the web schemes in its own mimeapps.list. Each browser gets a
profile of its own in the session's folder."""

import ctypes
import os
import subprocess
import tempfile
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from netns import enter_private_network

CLONE_NEWNS = 0x00020000
PAGE_ADDRESS = "127.0.0.1"

BROWSERS = {
    # As root Chromium runs only without its sandbox.
    "chromium": lambda profile: ["chromium", "--no-sandbox", f"--user-data-dir={profile}",
                                 "--no-first-run", "--no-default-browser-check",
                                 "--disable-gpu", "--password-store=basic"],
    "firefox-esr": lambda profile: ["firefox-esr", "--profile", profile],
}

# Firefox: no first-run pages, and no offline mode for want of a network.
FIREFOX_PREFERENCES = """\
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("startup.homepage_welcome_url", "");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("network.manage-offline-status", false);
user_pref("browser.tabs.warnOnClose", false);
"""


def enter_private_world(page_host):
    """Moves the test process into network and mount namespaces of its own, where `page_host`
    names the loopback address: the chapter pages are then served by the test. Call before any
    thread or child process exists."""
    enter_private_network([])
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.unshare(CLONE_NEWNS) != 0:
        errno = ctypes.get_errno()
        raise OSError(errno, "unshare: " + os.strerror(errno))
    subprocess.run(["mount", "--make-rprivate", "/"], check=True)
    hosts = tempfile.NamedTemporaryFile("w", prefix="lirawen-hosts-", delete=False)
    with hosts:
        hosts.write(f"127.0.0.1 localhost\n{PAGE_ADDRESS} {page_host}\n")
    subprocess.run(["mount", "--bind", hosts.name, "/etc/hosts"], check=True)


class PageServer:
    """Answers every page with a short page of its own and writes down each path asked for."""

    def __init__(self, port=80):
        self.paths = []
        server = self

        class Handler(BaseHTTPRequestHandler):
            def do_GET(self):
                server.paths.append(self.path)
                body = b"<!doctype html><title>Kabanata</title><p>Kabanata</p>"
                self.send_response(200)
                self.send_header("Content-Type", "text/html")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self._httpd = ThreadingHTTPServer((PAGE_ADDRESS, port), Handler)
        self._thread = threading.Thread(target=self._httpd.serve_forever, daemon=True)
        self._thread.start()

    def pages(self):
        """The pages asked for so far, page address by page address (a browser may ask for its
        icon as well)."""
        return [path for path in self.paths if not path.startswith("/favicon")]

    def close(self):
        self._httpd.shutdown()
        self._httpd.server_close()


def make_default_browser(session, browser):
    """Makes `browser` (a key of BROWSERS) the session's default for web links."""
    profile = os.path.join(session.tmp, f"{browser}-profile")
    os.makedirs(profile)
    if browser == "firefox-esr":
        with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as prefs:
            prefs.write(FIREFOX_PREFERENCES)
    applications = os.path.join(session.env["XDG_DATA_HOME"], "applications")
    os.makedirs(applications, exist_ok=True)
    entry = f"lirawen-test-{browser}.desktop"
    command = " ".join(BROWSERS[browser](profile))
    with open(os.path.join(applications, entry), "w", encoding="utf-8") as desktop:
        desktop.write("[Desktop Entry]\nType=Application\nName=Test browser\n"
                      f"Exec={command} %u\n"
                      "MimeType=x-scheme-handler/http;x-scheme-handler/https;text/html;\n")
    config = session.env["XDG_CONFIG_HOME"]
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "mimeapps.list"), "w", encoding="utf-8") as mimeapps:
        mimeapps.write("[Default Applications]\n"
                       f"x-scheme-handler/http={entry}\nx-scheme-handler/https={entry}\n"
                       f"text/html={entry}\n")

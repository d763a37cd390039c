"""A direct Xlib connection for what the command-line tools do too slowly or not at all: small
screen grabs in well under a millisecond, pointer input through XTest without starting a process,
and the current cursor image through XFixes."""

import ctypes
import ctypes.util
import hashlib
from dataclasses import dataclass

_ZPixmap = 2
_AllPlanes = 0xFFFFFFFF
_LSBFirst = 0


class _XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage; the function table that follows is not used.
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
        ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
    ]


class _XFixesCursorImage(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_short), ("y", ctypes.c_short),
        ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
        ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
        ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
    ]


def _library(name):
    path = ctypes.util.find_library(name)
    if path is None:
        raise RuntimeError(f"lib{name} is missing")
    return ctypes.CDLL(path)


@dataclass(frozen=True)
class CursorImage:
    width: int
    height: int
    hot_spot: tuple
    checksum: str  # SHA-1 of the ARGB pixels, row by row


class Image:
    """A grabbed rectangle: RGB triples by (x, y) relative to its top-left corner."""

    def __init__(self, width, height, rows):
        self.width = width
        self.height = height
        self._rows = rows

    def __getitem__(self, xy):
        x, y = xy
        return self._rows[y][x]

    def __eq__(self, other):
        return isinstance(other, Image) and self._rows == other._rows


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class _XEvent(ctypes.Union):
    _fields_ = [("client", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]


class _XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
        ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("class_", ctypes.c_int),
        ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
        ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
        ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
        ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
        ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p),
    ]


_ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
# A window may be destroyed between listing it and asking about it: that error is expected.
_ignore_errors = _ErrorHandler(lambda display, event: 0)

_IsViewable = 2
_ClientMessage = 33
_NoEventMask = 0
_GrabModeAsync = 1
_GrabSuccess = 0
_AlreadyGrabbed = 1


class XProbe:
    def __init__(self, display):
        self._x11 = _library("X11")
        self._xtst = _library("Xtst")
        self._xfixes = _library("Xfixes")
        x11, xtst, xfixes = self._x11, self._xtst, self._xfixes
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XGetImage.restype = ctypes.POINTER(_XImage)
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x11.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                              ctypes.c_int, ctypes.c_ulong]
        x11.XGrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_int, ctypes.c_int, ctypes.c_ulong, ctypes.c_ulong,
                                     ctypes.c_ulong]
        x11.XUngrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XWarpPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                     ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                     ctypes.c_int, ctypes.c_int]
        xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                              ctypes.c_ulong]
        xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                           ctypes.c_ulong]
        x11.XStringToKeysym.restype = ctypes.c_ulong
        x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.POINTER(_XEvent)]
        x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                   ctypes.POINTER(ctypes.c_uint)]
        x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                             ctypes.POINTER(_XWindowAttributes)]
        x11.XSetErrorHandler.restype = ctypes.c_void_p
        x11.XSetErrorHandler.argtypes = [ctypes.c_void_p]
        xfixes.XFixesQueryVersion.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                              ctypes.POINTER(ctypes.c_int)]
        xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_XFixesCursorImage)
        xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]

        self._dpy = x11.XOpenDisplay(display.encode())
        if not self._dpy:
            raise RuntimeError(f"cannot open display {display}")
        self._root = x11.XDefaultRootWindow(self._dpy)
        major, minor = ctypes.c_int(6), ctypes.c_int(0)
        if not xfixes.XFixesQueryVersion(self._dpy, ctypes.byref(major), ctypes.byref(minor)):
            raise RuntimeError("the display has no XFixes")

    def close(self):
        if self._dpy:
            self._x11.XCloseDisplay(self._dpy)
            self._dpy = None

    # Input ---------------------------------------------------------------------------------

    def move(self, x, y):
        """Puts the pointer at a screen position, at once and without passing anything between."""
        self._xtst.XTestFakeMotionEvent(self._dpy, -1, x, y, 0)
        self._x11.XSync(self._dpy, 0)

    def warp(self, x, y):
        """Puts the pointer at a screen position the way a program moves it (XWarpPointer), not
        as a device would: the server reports it to the windows as a move."""
        self._x11.XWarpPointer(self._dpy, 0, self._root, 0, 0, 0, 0, x, y)
        self._x11.XSync(self._dpy, 0)

    def pointer_grabbed(self):
        """Whether another client holds the pointer: a grab of our own is refused then (and let
        go at once otherwise)."""
        status = self._x11.XGrabPointer(self._dpy, self._root, 0, 0, _GrabModeAsync,
                                        _GrabModeAsync, 0, 0, 0)
        if status == _GrabSuccess:
            self._x11.XUngrabPointer(self._dpy, 0)
        self._x11.XSync(self._dpy, 0)
        return status == _AlreadyGrabbed

    def button(self, number, pressed):
        self._xtst.XTestFakeButtonEvent(self._dpy, number, 1 if pressed else 0, 0)
        self._x11.XSync(self._dpy, 0)

    def key(self, name):
        """Presses and releases the key of an X keysym name ("space", "Return")."""
        code = self._x11.XKeysymToKeycode(self._dpy, self._x11.XStringToKeysym(name.encode()))
        if not code:
            raise ValueError(f"no key for {name}")
        for pressed in (1, 0):
            self._xtst.XTestFakeKeyEvent(self._dpy, code, pressed, 0)
        self._x11.XSync(self._dpy, 0)

    def close_window(self, window):
        """Asks a window to close as a window manager's close box does (WM_DELETE_WINDOW), which
        works without a window manager too."""
        protocols = self._x11.XInternAtom(self._dpy, b"WM_PROTOCOLS", 0)
        event = _XEvent()
        event.client.type = _ClientMessage
        event.client.window = window
        event.client.message_type = protocols
        event.client.format = 32
        event.client.data[0] = self._x11.XInternAtom(self._dpy, b"WM_DELETE_WINDOW", 0)
        self._x11.XSendEvent(self._dpy, window, 0, _NoEventMask, ctypes.byref(event))
        self._x11.XSync(self._dpy, 0)

    # Output --------------------------------------------------------------------------------

    def viewable_top_levels(self):
        """The mapped children of the root window, bottom to top: what `XSession` finds with
        xwininfo, in a millisecond."""
        x11 = self._x11
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        previous = x11.XSetErrorHandler(ctypes.cast(_ignore_errors, ctypes.c_void_p))
        try:
            if not x11.XQueryTree(self._dpy, self._root, ctypes.byref(root),
                                  ctypes.byref(parent), ctypes.byref(children),
                                  ctypes.byref(count)):
                raise RuntimeError("XQueryTree failed")
            windows = [children[i] for i in range(count.value)]
            if children:
                x11.XFree(children)
            viewable = []
            for window in windows:
                attributes = _XWindowAttributes()
                if (x11.XGetWindowAttributes(self._dpy, window, ctypes.byref(attributes))
                        and attributes.map_state == _IsViewable):
                    viewable.append(window)
            x11.XSync(self._dpy, 0)
            return viewable
        finally:
            x11.XSetErrorHandler(previous)

    def grab(self, x, y, width, height):
        """The screen's pixels in a rectangle."""
        image = self._x11.XGetImage(self._dpy, self._root, x, y, width, height, _AllPlanes,
                                    _ZPixmap)
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            im = image.contents
            if im.bits_per_pixel != 32 or im.byte_order != _LSBFirst or im.red_mask != 0xFF0000:
                raise RuntimeError("unexpected screen format: run Xvfb with depth 24")
            raw = ctypes.string_at(im.data, im.bytes_per_line * height)
            rows = []
            for row in range(height):
                line = raw[row * im.bytes_per_line:row * im.bytes_per_line + 4 * width]
                rows.append([(line[i + 2], line[i + 1], line[i]) for i in range(0, 4 * width, 4)])
            return Image(width, height, rows)
        finally:
            self._x11.XDestroyImage(image)

    def cursor(self):
        """The image the pointer shows now."""
        image = self._xfixes.XFixesGetCursorImage(self._dpy)
        if not image:
            raise RuntimeError("XFixesGetCursorImage failed")
        try:
            c = image.contents
            count = c.width * c.height
            argb = b"".join((c.pixels[i] & 0xFFFFFFFF).to_bytes(4, "little")
                            for i in range(count))
            return CursorImage(c.width, c.height, (c.xhot, c.yhot),
                               hashlib.sha1(argb).hexdigest())
        finally:
            self._x11.XFree(image)


if __name__ == "__main__":
    # Prints the cursor the pointer shows now on $DISPLAY: size, hot spot and checksum.
    import os

    probe = XProbe(os.environ["DISPLAY"])
    shown = probe.cursor()
    print(f"{shown.width}x{shown.height} hot {shown.hot_spot[0]},{shown.hot_spot[1]} "
          f"sha1 {shown.checksum}")
    probe.close()

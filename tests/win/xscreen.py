# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""The X server in $DISPLAY as the Windows tests use it, through Xlib and
XTest (ctypes, no module beyond Python's own): windows by title, pixels
read back from the screen, the pointer and keys as real input."""
import ctypes
import ctypes.util

x11 = ctypes.CDLL(ctypes.util.find_library('X11') or 'libX11.so.6')
xtst = ctypes.CDLL(ctypes.util.find_library('Xtst') or 'libXtst.so.6')

Window = ctypes.c_ulong
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = Window
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                           ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(ctypes.c_char_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, Window, Window, ctypes.c_int, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(Window)]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                          ctypes.c_ulong, ctypes.c_int]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.c_void_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, Window, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                   ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

ZPixmap = 2
AllPlanes = (1 << 64) - 1 if ctypes.sizeof(ctypes.c_ulong) == 8 else 0xFFFFFFFF


class XImage(ctypes.Structure):
    _fields_ = [('width', ctypes.c_int), ('height', ctypes.c_int), ('xoffset', ctypes.c_int),
                ('format', ctypes.c_int), ('data', ctypes.POINTER(ctypes.c_ubyte)),
                ('byte_order', ctypes.c_int), ('bitmap_unit', ctypes.c_int),
                ('bitmap_bit_order', ctypes.c_int), ('bitmap_pad', ctypes.c_int), ('depth', ctypes.c_int),
                ('bytes_per_line', ctypes.c_int), ('bits_per_pixel', ctypes.c_int)]


# A window that Wine destroys between the tree's query and the question
# about it (as it does with the helpers it makes at start-up) is no reason to
# end the test, as Xlib's own handler would: that window is simply gone.
ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ignore_errors = ErrorHandler(lambda display, event: 0)
x11.XSetErrorHandler.argtypes = [ErrorHandler]
x11.XSetErrorHandler.restype = ctypes.c_void_p


class Screen:
    def __init__(self):
        x11.XSetErrorHandler(ignore_errors)
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            raise SystemExit('no X display')
        self.root = x11.XDefaultRootWindow(self.display)

    def windows(self, parent=None):
        """Every window under the root, depth first."""
        parent = self.root if parent is None else parent
        root, up, children, count = Window(), Window(), ctypes.POINTER(Window)(), ctypes.c_uint()
        if not x11.XQueryTree(self.display, parent, ctypes.byref(root), ctypes.byref(up), ctypes.byref(children),
                              ctypes.byref(count)):
            return []
        found = [children[i] for i in range(count.value)]
        if children:
            x11.XFree(children)
        return [w for child in found for w in [child] + self.windows(child)]

    def titled(self):
        """The windows that have a title, with it."""
        out = []
        for window in self.windows():
            name = ctypes.c_char_p()
            if x11.XFetchName(self.display, window, ctypes.byref(name)) and name.value is not None:
                out.append((window, name.value.decode('utf-8', 'replace')))
                x11.XFree(name)
        return out

    def named(self, title):
        return [window for window, name in self.titled() if name == title]

    def origin(self, window):
        x, y, child = ctypes.c_int(), ctypes.c_int(), Window()
        x11.XTranslateCoordinates(self.display, window, self.root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                  ctypes.byref(child))
        return x.value, y.value

    def icon_sizes(self, window):
        """The sizes of the window's icons as a window manager reads them
        (_NET_WM_ICON: width, height, then the pixels, for each size)."""
        atom = x11.XInternAtom(self.display, b'_NET_WM_ICON', False)
        kind, bits, items, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        AnyPropertyType = 0
        if x11.XGetWindowProperty(self.display, window, atom, 0, 1 << 24, False, AnyPropertyType, ctypes.byref(kind),
                                  ctypes.byref(bits), ctypes.byref(items), ctypes.byref(after),
                                  ctypes.byref(data)) != 0 or not data.value:
            return []
        # Format 32 comes as C longs.
        values = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))
        sizes, at = [], 0
        while at + 2 <= items.value:
            width, height = values[at], values[at + 1]
            sizes.append((width, height))
            at += 2 + width * height
        x11.XFree(data)
        return sizes

    def pixels(self, x, y, width, height):
        """Rows of 0xRRGGBB values of the screen's rectangle (root pixels)."""
        image = ctypes.cast(x11.XGetImage(self.display, self.root, x, y, width, height, AllPlanes, ZPixmap),
                            ctypes.POINTER(XImage))
        if not image:
            return None
        im = image.contents
        data = ctypes.string_at(im.data, im.bytes_per_line * im.height)
        rows = []
        for row in range(height):
            line = data[row * im.bytes_per_line: row * im.bytes_per_line + 4 * width]
            rows.append([int.from_bytes(line[i:i + 3], 'little') for i in range(0, 4 * width, 4)])
        x11.XFree(im.data)
        x11.XFree(image)
        return rows

    def click(self, x, y):
        xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        xtst.XTestFakeButtonEvent(self.display, 1, 1, 0)
        xtst.XTestFakeButtonEvent(self.display, 1, 0, 0)
        x11.XSync(self.display, 0)

    def keycode(self, keysym):
        return x11.XKeysymToKeycode(self.display, x11.XStringToKeysym(keysym.encode()))

    def press(self, *keysyms):
        """The keys held down in order and let go in reverse, as a chord."""
        codes = [self.keycode(k) for k in keysyms]
        if not all(codes):
            raise SystemExit('no key for %s on this layout' % (keysyms,))
        for code in codes:
            xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        for code in reversed(codes):
            xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        x11.XSync(self.display, 0)

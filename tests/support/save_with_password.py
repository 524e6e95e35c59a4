#!/usr/bin/env python3
"""Saves a document again, protected by an opening password, with
LibreOffice itself (through its UNO bridge).

usage: save_with_password.py SOURCE TARGET PASSWORD FILTER

FILTER is LibreOffice's export filter name, for example "writer8" (ODF text).
LibreOffice runs headless in a private profile and in a process group of its
own, which is ended whatever happens, so nothing of it is left behind.
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

import uno
from com.sun.star.beans import PropertyValue


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def connect(pipe):
    context = uno.getComponentContext()
    resolver = context.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", context)
    for _ in range(600):
        try:
            return resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
        except Exception:
            time.sleep(0.1)
    raise RuntimeError("LibreOffice did not answer")


def main():
    source, target, password, export_filter = sys.argv[1:5]
    with tempfile.TemporaryDirectory() as profile:
        pipe = "kalembrite_fixture_%d" % os.getpid()
        office = subprocess.Popen(
            ["soffice", "-env:UserInstallation=" + uno.systemPathToFileUrl(profile), "--headless", "--norestore",
             "--nologo", "--nodefault", "--nolockcheck", "--accept=pipe,name=%s;urp;" % pipe],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            context = connect(pipe)
            desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
            document = desktop.loadComponentFromURL(uno.systemPathToFileUrl(os.path.abspath(source)), "_blank", 0,
                                                    (prop("Hidden", True),))
            if document is None:
                raise RuntimeError("LibreOffice could not open " + source)
            document.storeToURL(uno.systemPathToFileUrl(os.path.abspath(target)),
                                (prop("FilterName", export_filter), prop("Password", password)))
            document.close(True)
        finally:
            try:
                os.killpg(office.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            office.wait()


if __name__ == "__main__":
    main()

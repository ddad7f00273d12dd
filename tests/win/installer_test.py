#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""The installer under Wine, in the prefix of $WINEPREFIX: silently for
everyone (an administrator, into Program Files) in English, and for the
user alone (/CurrentUser, into the user's programs folder) in Slovak; each
time the program, the Start-menu entry in that language and the entry of
the installed programs are there, and gone after the silent uninstall.

  installer_test.py WINE SETUP.exe
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wine_session  # noqa: E402

DEADLINE = 60
CASES = [
    # (how, locale, the entry's name in that language, folders by Windows' variables)
    ('/AllUsers', 'C.UTF-8', 'Tetrafor – Plane Transformations.lnk', '%ProgramW6432%', '%ProgramData%'),
    ('/CurrentUser', 'sk_SK.UTF-8', 'Tetrafor – Transformácie v rovine.lnk', r'%LOCALAPPDATA%\Programs',
     '%APPDATA%'),
]
UNINSTALL_KEY = r'Software\Microsoft\Windows\CurrentVersion\Uninstall\org.tetrafor.Tetrafor'


def fail(message):
    print('FAIL', message)
    sys.exit(1)


def until(what, check):
    end = time.monotonic() + DEADLINE
    while not check():
        if time.monotonic() > end:
            fail('waited %d s for %s' % (DEADLINE, what))
        time.sleep(0.1)


def main():
    wine, setup = sys.argv[1:3]
    wine_session.start(wine)
    winepath = os.path.join(os.path.dirname(wine), 'winepath')

    def run(command, environment):
        done = subprocess.run(command, env=environment, capture_output=True)
        if done.returncode != 0:
            fail('%s ended with status %d: %s' % (' '.join(command), done.returncode,
                                                   (done.stdout + done.stderr).decode('utf-8', 'replace')))
        return done.stdout.decode('utf-8', 'replace').strip()

    def windows_path(text, environment):
        return run([winepath, '-u', run([wine, 'cmd', '/c', 'echo', text], environment)], environment)

    for how, locale, entry, programs, start in CASES:
        environment = dict(os.environ, LANG=locale, LC_ALL=locale, LOCPATH=os.environ['TETRAFOR_WINE_LOCALES'])
        folder = os.path.join(windows_path(programs, environment), 'Tetrafor')
        menu = os.path.join(windows_path(start, environment), 'Microsoft', 'Windows', 'Start Menu', 'Programs')
        subprocess.run([wine, setup, '/S', how], env=environment, check=True)
        program = os.path.join(folder, 'tetrafor.exe')
        until('tetrafor.exe in %s' % folder, lambda: os.path.exists(program))
        until('the Start-menu entry %r' % entry, lambda: os.path.exists(os.path.join(menu, entry)))
        hive = 'HKLM' if how == '/AllUsers' else 'HKCU'
        listed = subprocess.run([wine, 'reg', 'query', hive + '\\' + UNINSTALL_KEY, '/v', 'QuietUninstallString'],
                                env=environment, capture_output=True)
        if listed.returncode != 0:
            fail('not among the installed programs in %s' % hive)
        print('ok   %s: %s, and %r in the Start menu' % (how, folder, entry))
        # The uninstaller copies itself away and returns at once: wait for
        # what it removes.
        subprocess.run([wine, os.path.join(folder, 'uninstall.exe'), '/S', how], env=environment, check=True)
        until('the uninstall', lambda: not os.path.exists(program) and not os.path.exists(os.path.join(menu, entry)))
        until('the uninstall\'s registry entry', lambda: subprocess.run(
            [wine, 'reg', 'query', hive + '\\' + UNINSTALL_KEY], env=environment, capture_output=True).returncode != 0)
        print('ok   %s: uninstalled, nothing left' % how)


if __name__ == '__main__':
    main()

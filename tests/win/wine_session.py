# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""A Wine session on this test's own X server, in the run's one prefix;
run as a script, it starts one and runs a command in it:

  wine_session.py WINE -- COMMAND [ARGS...]

Wine's desktop keeps the size of the X screen it was started on, so each
test starts the prefix's server and desktop again on its own display (the
prefix itself is made once per run, by the wine_prefix test). What they
start writes nowhere the test reads: they outlive the commands that start
them, and a pipe they held open would never end."""
import atexit
import os
import subprocess

QUIET = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def start(wine, dpi=96):
    """The session, with the screen's DPI for the programs started in it (the
    prefix's setting: every session sets it, whatever the last one had)."""
    os.environ.setdefault('WINEDLLOVERRIDES', 'mscoree,mshtml=;winemenubuilder.exe=d')
    server = os.path.join(os.path.dirname(wine), 'wineserver')
    subprocess.run([server, '-k'], **QUIET)
    subprocess.run([server, '-w'], **QUIET)
    subprocess.run([server, '-p'], check=True, **QUIET)
    subprocess.run([wine, 'cmd', '/c', 'exit'], check=True, **QUIET)
    subprocess.run([wine, 'reg', 'add', r'HKCU\Control Panel\Desktop', '/v', 'LogPixels', '/t', 'REG_DWORD',
                    '/d', str(dpi), '/f'], check=True, **QUIET)
    # However the test ends, the session ends with it: a program it started
    # and left running (a test that failed half-way) holds the test's output
    # open, and ctest would wait for it until the test's timeout.
    atexit.register(end, server)


def end(server):
    subprocess.run([server, '-k'], **QUIET)


def backtraces(wine, program):
    """Where each thread of a running program is, as Wine's debugger sees it:
    what a test that waited in vain for the program says."""
    try:
        out = subprocess.run([wine, 'winedbg', '--command', 'bt all'], stdin=subprocess.DEVNULL,
                             capture_output=True, timeout=60).stdout.decode('utf-8', 'replace')
    except subprocess.TimeoutExpired:
        return 'winedbg did not answer within 60 s'
    threads = out.split('Backtracing for thread ')
    return '\n'.join('thread ' + t.strip() for t in threads if program.lower() in t.split('\n')[0].lower())


if __name__ == '__main__':
    import sys
    if len(sys.argv) < 4 or sys.argv[2] != '--':
        sys.exit('usage: wine_session.py WINE -- COMMAND [ARGS...]')
    start(sys.argv[1])
    sys.exit(subprocess.run(sys.argv[3:]).returncode)

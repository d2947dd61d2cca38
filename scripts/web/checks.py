#!/usr/bin/env python3
"""Plays the browser build as a tablet would, in one headless Chromium (no autoplay switch, so
sound waits for a finger) over the DevTools protocol, and prints one line per check:

  touch sound     the audio context is suspended until one emulated finger tap, then running
  landscape, portrait WxH
                  at 1024x768 (2x), 768x1024 (2x) and 390x844 (3x) the canvas is the page's shape
                  times the pixel ratio from the first frame, and the main menu is letterboxed:
                  plain bars, and between them the desktop's picture of the same moment
  photo           a kept photo arrives as a download, a PNG named as on the desktop
  published page  the published page ignores ?store=fresh and ?script= (the star is kept)
  install         Chromium finds the manifest valid and the page installable
  second tab      a second tab says the game is open elsewhere, and starts once the first closes
  page language   the page's notices and title are the string table's (page-texts.js) in the
                  browser's language: French for a French browser's second tab, English for a
                  language the game lacks
  two tabs at once  of two tabs opened together, one plays
  saves taken     a tab whose lease another took while it slept stops, falls silent, says so
  compressed      the server sends brotli copies with the right types; a tablet downloads at
                  most 2.5 MB
  offline         with the server stopped and the network emulated offline, a reload plays the
                  first patient to a star

usage: checks.py BASE_URL WORK_DIR DESKTOP_MAIN_MENU_PNG SERVER_PID [CHECKS]
"""
import base64
import json
import os
import re
import signal
import sys
import time
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Chromium  # noqa: E402
from pngdiff import read_png  # noqa: E402

base, work, desktop_menu, server_pid = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
failures = 0
# Whether the page shows its "open in another tab" notice (false while the page is loading).
OTHER_TAB_SHOWN = "(e => !!e && getComputedStyle(e).display === 'flex')(document.getElementById('other-tab'))"


def result(name, ok, detail):
    global failures
    if not ok:
        failures += 1
    print(f"web-test: {name}: {'ok' if ok else 'FAILED'} ({detail})", flush=True)


def open_page(browser, width=1280, height=720, ratio=1, touch=False):
    page = browser.new_page()
    page.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=ratio,
              mobile=touch)
    if touch:
        page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    return page


def browser_languages(page, accept):
    """Makes the tab's browser prefer `accept` ("fr-CA,en"): its navigator.languages."""
    agent = page.browser.ws.call("Browser.getVersion")["userAgent"]
    page.call("Emulation.setUserAgentOverride", userAgent=agent, acceptLanguage=accept)


def page_texts():
    """The page's notices as the build wrote them from the string table, by language code."""
    script = urllib.request.urlopen(f"{base}/page-texts.js").read().decode()
    return json.loads(script.strip().removeprefix("window.vetPageTexts =").removesuffix(";"))


def shown_words(page, notice):
    return page.evaluate(f"(e => e ? [document.documentElement.lang, e.textContent] : null)"
                         f"(document.querySelector('#{notice} .words'))")


def store_line(key, value):
    return lambda line: line.endswith(f"store: {key}\tint\t{value}")


def shrink(png, box):
    """The area `box` (x, y, w, h in pixels) of a decoded PNG, averaged down to 160x90."""
    width, height, channels, rows = png
    x0, y0, w, h = box
    out = []
    for ty in range(90):
        ya, yb = y0 + ty * h // 90, y0 + (ty + 1) * h // 90
        line = []
        for tx in range(160):
            xa, xb = x0 + tx * w // 160, x0 + (tx + 1) * w // 160
            total, n = [0, 0, 0], 0
            for y in range(ya, max(yb, ya + 1), 2):
                row = rows[y]
                for x in range(xa, max(xb, xa + 1), 2):
                    p = x * channels
                    total[0] += row[p]
                    total[1] += row[p + 1]
                    total[2] += row[p + 2]
                    n += 1
            line.append(tuple(v // n for v in total))
        out.append(line)
    return out


def bars_plain(png, box):
    """Whether the pixels outside the picture area are all one colour."""
    width, height, channels, rows = png
    x0, y0, w, h = box
    first = None
    for y in list(range(0, y0, 3)) + list(range(y0 + h, height, 3)):
        row = rows[y]
        for x in range(0, width, 7):
            p = tuple(row[x * channels:x * channels + 3])
            first = first or p
            if max(abs(a - b) for a, b in zip(p, first)) > 2:
                return False
    return True


def check_touch_sound(browser):
    page = open_page(browser, 1024, 768, 2, touch=True)
    page.call("Page.navigate", url=f"{base}/test.html?store=fresh&seconds=120")
    context = "window.Module && Module.SDL2 && Module.SDL2.audioContext"
    before = page.poll(f"({context}) ? Module.SDL2.audioContext.state : ''", 30)
    page.pump(1.0)
    page.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": 512, "y": 600}])
    after_start = page.evaluate(f"({context}).state")
    page.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
    after = page.poll(f"({context}).state === 'running' ? 'running' : ''", 3) or page.evaluate(f"({context}).state")
    result("touch sound", before == "suspended" and after == "running",
           f"audio {before or 'never made'} before the tap, {after_start} while the finger is down, "
           f"{after} after it is lifted")
    # The offline copy is installed by this first visit.
    ready = page.evaluate("navigator.serviceWorker.ready.then(() => true)", await_promise=True)
    page.close()
    return ready


def check_portrait(browser, width, height, ratio):
    page = open_page(browser, width, height, ratio, touch=True)
    page.call("Page.navigate", url=f"{base}/test.html?script=tests/main-menu.txt&store=fresh")
    canvas = page.wait_for(lambda line: line.startswith("page: canvas "), 40)
    shot_line = page.wait_for(lambda line: line == "vet-shot main-menu.png", 40)
    name = f"{'portrait' if height > width else 'landscape'} {width}x{height}"
    if not shot_line:
        result(name, False, "the page took no main-menu screenshot")
        page.close()
        return
    shot = page.call("Page.captureScreenshot", format="png")
    path = os.path.join(work, f"menu-{width}x{height}.png")
    with open(path, "wb") as f:
        f.write(base64.b64decode(shot["data"]))
    page.close()
    want = f"page: canvas {int(width * ratio)}x{int(height * ratio)} for {width}x{height} at {ratio}x"
    png = read_png(path)
    pw, ph = png[0], png[1]
    scale = min(pw / 1280, ph / 720)
    gw, gh = round(1280 * scale), round(720 * scale)
    box = ((pw - gw) // 2, (ph - gh) // 2, gw, gh)
    plain = bars_plain(png, box)
    a = shrink(png, box)
    desktop = read_png(desktop_menu)
    b = shrink(desktop, (0, 0, desktop[0], desktop[1]))
    differing = sum(1 for ra, rb in zip(a, b) for pa, pb in zip(ra, rb) if max(abs(x - y) for x, y in zip(pa, pb)) > 32)
    share = differing / (160 * 90)
    ok = canvas == want and plain and share <= 0.03
    result(name, ok, f"{canvas[len('page: '):] if canvas else 'no canvas size logged'}, first frame; screenshot "
           f"{pw}x{ph}, picture {gw}x{gh} at y {box[1]}, bars {'plain' if plain else 'NOT plain'}; "
           f"{share:.2%} of the picture differs from the desktop's")


def check_photo(browser):
    downloads = os.path.join(work, "downloads")
    os.makedirs(downloads, exist_ok=True)
    browser.ws.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
    page = open_page(browser)
    page.call("Page.navigate", url=f"{base}/test.html?script=tests/photo.txt&store=fresh")
    kept = page.wait_for(lambda line: "photo: kept as " in line, 90)
    finished = page.wait_for(lambda line: line == "vet-finished", 30)
    page.close()
    name = kept.split("photo: kept as ", 1)[1] if kept else ""
    path = os.path.join(downloads, name)
    for _ in range(50):
        if name and os.path.exists(path):
            break
        time.sleep(0.1)
    arrived = bool(name) and os.path.exists(path)
    is_png = arrived and open(path, "rb").read(8) == b"\x89PNG\r\n\x1a\n"
    size = os.path.getsize(path) if arrived else 0
    named = re.fullmatch(r"Vet Clinic \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.png", name) is not None
    star = any(store_line("StarsNumber", 1)(line) for line in page.console)
    result("photo", arrived and is_png and named and size > 10000 and bool(finished) and star,
           f"download '{name or 'none'}' {'arrived' if arrived else 'did NOT arrive'}, "
           f"{size} bytes{'' if is_png or not arrived else ', not a PNG'}; the run "
           f"{'ended with one star' if star else 'did NOT end with one star'}")


def check_published_install_and_tabs(browser):
    # The published page, asked to wipe the saves and to play a script, does neither.
    first = open_page(browser, 1024, 768, 2, touch=True)
    browser_languages(first, "nl-NL,nl")
    first.call("Page.navigate", url=f"{base}/index.html?store=fresh&script=tests/reload.txt&seconds=1")
    started = first.wait_for(lambda line: line.startswith("page: first frame"), 40)
    first.pump(4)
    scripted = any(line == "vet-finished" or "script" in line for line in first.console)

    first.evaluate("navigator.serviceWorker.ready.then(() => true)", await_promise=True)
    manifest = first.call("Page.getAppManifest")
    errors = [e.get("message") for e in manifest.get("errors", [])]
    installability = [e.get("errorId") for e in first.call("Page.getInstallabilityErrors").get("installabilityErrors", [])]
    controlled = first.evaluate("!!navigator.serviceWorker.controller")
    result("install", bool(manifest.get("url")) and not errors and not installability and controlled,
           f"manifest {manifest.get('url', 'missing').rsplit('/', 1)[-1]}, errors {errors or 'none'}; "
           f"installability errors {installability or 'none'}; "
           f"service worker {'controls the page' if controlled else 'does NOT control the page'}")

    # The first tab's browser speaks a language the game lacks (its hidden notice is in
    # English); the second's prefers Canadian French, then English.
    first_words = shown_words(first, "other-tab")
    second = open_page(browser, 1024, 768, 2, touch=True)
    browser_languages(second, "fr-CA,en")
    second.call("Page.navigate", url=f"{base}/index.html")
    told = second.poll(OTHER_TAB_SHOWN, 10)
    second_words = shown_words(second, "other-tab")
    texts = page_texts()
    french, english = texts.get("fr", {}).get("otherTab"), texts.get("en", {}).get("otherTab")
    french_title = texts.get("fr", {}).get("title")
    second_title = second.evaluate("document.title")
    result("page language",
           len(texts) == 10 and bool(french) and french != english and second_words == ["fr", french]
           and first_words == ["en", english] and bool(french_title) and second_title == french_title,
           f"{len(texts)} languages in page-texts.js; a French browser's second tab shows {second_words}, "
           f"titled {second_title!r}; a Dutch browser's page {first_words}")
    second.pump(2)
    second_ran = any(line.startswith("page: first frame") for line in second.console)
    still_told = second.evaluate(OTHER_TAB_SHOWN)
    closed_at = time.time()
    first.close()
    took_over = second.wait_for(lambda line: line.startswith("page: first frame"), 15)
    waited = time.time() - closed_at
    result("second tab", bool(told) and still_told and not second_ran and bool(took_over),
           f"the second tab {'said the game is open in another tab' if told and still_told else 'did NOT say so'}"
           f"{' but started the game anyway' if second_ran else ''}; it started "
           f"{f'{waited:.1f} s after the first tab closed' if took_over else 'NOT after the first tab closed'}")
    second.close()
    # Two tabs opened at the same moment: exactly one plays.
    pair = [open_page(browser, 1024, 768, 2, touch=True) for _ in range(2)]
    for tab in pair:
        tab.ws.send("Page.navigate", url=f"{base}/index.html")
    for tab in pair:
        tab.pump(3)
    for tab in pair:
        tab.pump(1)
    playing = sum(1 for tab in pair if any(line.startswith("page: first frame") for line in tab.console))
    for tab in pair:
        tab.close()
    result("two tabs at once", playing == 1, f"{playing} of the 2 tabs opened together play")

    # A tab whose saves another tab took while it slept stops and says so.
    owner = open_page(browser, 1024, 768, 2, touch=True)
    owner.call("Page.navigate", url=f"{base}/index.html")
    owner.wait_for(lambda line: line.startswith("page: first frame"), 40)
    owner.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": 512, "y": 40}])
    owner.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
    sound_before = owner.poll("Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running'"
                              " ? 'running' : ''", 3) or "not running"
    other = open_page(browser)
    other.call("Page.navigate", url=f"{base}/manifest.webmanifest")
    other.pump(1)
    other.evaluate("localStorage.setItem('vetclinic-saves-owner', JSON.stringify({id: 'another tab', until: Date.now() + 60000}))")
    stepped_down = owner.poll(OTHER_TAB_SHOWN, 5)
    sound = owner.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'")
    other.evaluate("localStorage.removeItem('vetclinic-saves-owner')")
    other.close()
    owner.close()
    result("saves taken", bool(stepped_down) and sound_before == "running" and sound == "suspended",
           f"the tab {'said the game is open in another tab' if stepped_down else 'did NOT step down'}, "
           f"sound {sound_before} before, {sound} after")

    # The star the photo run saved is still there.
    check = open_page(browser)
    check.call("Page.navigate", url=f"{base}/test.html?script=tests/reload.txt")
    check.wait_for(lambda line: line == "vet-finished", 40)
    kept = any(store_line("StarsNumber", 1)(line) for line in check.console)
    check.close()
    result("published page", bool(started) and not scripted and kept,
           f"{'started' if started else 'did NOT start'}; ?script= {'was PLAYED' if scripted else 'ignored'}; "
           f"?store=fresh {'ignored: the star is kept' if kept else 'WIPED the star'}")


def check_compressed():
    """What a tablet downloads: every file the service worker keeps, as the server sends it to a
    browser that takes brotli; at most 2.5 MB."""
    worker = urllib.request.urlopen(f"{base}/sw.js").read().decode()
    paths = re.findall(r'"path": "([^"]+)"', worker)
    total, plain_total, types = 0, 0, {}
    for path in [p for p in paths if p != "./"] + ["sw.js"]:
        request = urllib.request.Request(f"{base}/{path}", headers={"Accept-Encoding": "br, gzip"})
        with urllib.request.urlopen(request) as r:
            body = r.read()
            total += len(body)
            types[path] = (r.headers.get("Content-Type", ""), r.headers.get("Content-Encoding", ""))
        with urllib.request.urlopen(f"{base}/{path}") as r:
            plain_total += len(r.read())
    wasm_ok = types.get("vetclinic.wasm") == ("application/wasm", "br")
    manifest_ok = types.get("manifest.webmanifest", ("",))[0] == "application/manifest+json"
    result("compressed", wasm_ok and manifest_ok and total <= 2_500_000,
           f"{len(types)} files: {total} bytes with brotli, {plain_total} plain; vetclinic.wasm sent as "
           f"{'/'.join(types.get('vetclinic.wasm', ('?', '?')))}, the manifest as "
           f"{types.get('manifest.webmanifest', ('?',))[0]}")


def check_offline(browser):
    page = open_page(browser)
    page.call("Page.navigate", url=f"{base}/test.html?script=tests/reload.txt")
    page.wait_for(lambda line: line == "vet-finished", 40)
    cached = page.evaluate("caches.keys().then(async (keys) => { const k = keys.find((n) => n.startsWith('vetclinic-'));"
                           " return k ? k + ' ' + (await (await caches.open(k)).keys()).length : ''; })",
                           await_promise=True)
    page.close()
    os.kill(server_pid, signal.SIGTERM)
    time.sleep(0.5)
    try:
        urllib.request.urlopen(f"{base}/index.html", timeout=2)
        stopped = False
    except OSError:
        stopped = True
    page = open_page(browser)
    page.call("Network.enable")
    page.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1, uploadThroughput=-1)
    page.call("Page.navigate", url=f"{base}/test.html?script=tests/photo.txt&store=fresh")
    finished = page.wait_for(lambda line: line == "vet-finished", 90)
    cured = any("All items used!" in line for line in page.console)
    star = any(store_line("StarsNumber", 1)(line) for line in page.console)
    page.close()
    result("offline", stopped and bool(finished) and cured and star,
           f"cache {cached or 'missing'} files; server {'stopped' if stopped else 'STILL answering'}, network "
           f"offline; the first patient {'was cured to a star' if cured and star else 'was NOT cured to a star'}")


profile = os.path.join(work, "profile-checks")
# A fifth argument runs only some of the checks (touch, shape, photo, tabs, compressed, offline).
only = set(sys.argv[5].split(",")) if len(sys.argv) > 5 else None
wanted = lambda name: only is None or name in only  # noqa: E731
browser = Chromium(profile)
try:
    if wanted("touch") and not check_touch_sound(browser):
        print("web-test: the service worker did not install on the first visit")
    if wanted("shape"):
        check_portrait(browser, 1024, 768, 2)
        check_portrait(browser, 768, 1024, 2)
        check_portrait(browser, 390, 844, 3)
    if wanted("photo"):
        check_photo(browser)
    if wanted("tabs"):
        check_published_install_and_tabs(browser)
    if wanted("compressed"):
        check_compressed()
    if wanted("offline"):
        check_offline(browser)
except Exception as e:  # a check that cannot go on is a failure, said in one line
    failures += 1
    print(f"web-test: the checks stopped: {type(e).__name__}: {e}")
finally:
    browser.quit()
sys.exit(1 if failures else 0)

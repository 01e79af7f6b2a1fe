#!/usr/bin/env python3
"""Measures the game's performance figures, each over several runs, and
prints one table with min / median / max and the target of each.

Called by bench/run after it has built the game. Offscreen figures run on Qt's
offscreen platform; window figures run on one Xvfb display with openbox, where
the peer games flobopuyo and amoebax sit on their title screens for the whole
bench, flobopuyo in its window, so that every window figure and the peers'
CPU are measured over the same seconds on the same display. Each figure is
printed beside its floor: what a program doing less than the game costs under
the same load (the bare Qt window, the piece's samples played alone, the
piece synthesised live in real time). The computer opponent's decision time
per tick is the part "opponent" (--only opponent measures it alone).
"""

import argparse
import json
import os
import platform
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GOLDEN = os.path.join(ROOT, "tests", "e2e", "golden", "game.demo")
CLOCK = os.sysconf("SC_CLK_TCK")
# The golden game starts on tick 30 and ends on tick 6035: 96 s in real time.
PLAY_CPU_FROM, PLAY_CPU_TO = 40.0, 55.0
TICKS_FROM, TICKS_TO = 2.0, 62.0
MAXIMISE_AT, MAX_CPU_FROM, MAX_CPU_TO = 63.0, 70.0, 85.0
TITLE_CPU_FROM, TITLE_CPU_TO = 5.0, 20.0


def log(text):
    print(text, file=sys.stderr, flush=True)


class Game:
    """A runnable copy of the game folder with a fresh data file."""

    def __init__(self, build, work):
        self.exe = os.path.join(build, "game", "reppora")
        self.dir = os.path.join(work, "game")
        os.makedirs(self.dir, exist_ok=True)
        source = os.path.join(build, "game")
        for name in os.listdir(source):
            target = os.path.join(self.dir, name)
            if not os.path.lexists(target) and name != "ポルタン.dat":
                os.symlink(os.path.join(source, name), target)
        self.data = os.path.join(ROOT, "assets", "ポルタン.dat")

    def command(self, *args):
        shutil.copy(self.data, os.path.join(self.dir, "ポルタン.dat"))
        return [self.exe, "--dir", self.dir, *args]


def wait_rusage(proc):
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    return usage


def timedemo(game, demo):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", SDL_AUDIODRIVER="dummy")
    proc = subprocess.Popen(game.command("--timedemo", demo), env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    out = proc.stdout.read()
    usage = wait_rusage(proc)
    rate = re.search(r"\(([0-9.]+) ticks/s\)", out)
    if proc.returncode != 0 or not rate:
        raise RuntimeError(f"timedemo failed: {out}")
    return float(rate.group(1)), usage.ru_maxrss / 1024.0


def present_bench(build, runs):
    exe = os.path.join(build, "bench", "reppora_present_bench")
    if not os.path.exists(exe):
        return {}
    out = subprocess.run([exe, "--benchmark_format=json", f"--benchmark_repetitions={runs}"],
                         check=True, capture_output=True, text=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    times = {}
    for b in json.loads(out.stdout)["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        ms = b["real_time"] / 1000.0 if b["time_unit"] == "us" else b["real_time"]
        times.setdefault(b["run_name"], []).append(ms)
    return times


STRENGTHS = ["よわい", "ふつう", "つよい"]


def opponent_bench(build, runs):
    """The computer opponent's decision time per tick, by strength: the 99th
    percentile and the longest of each run, in microseconds."""
    exe = os.path.join(build, "bench", "reppora_bench")
    if not os.path.exists(exe):
        return {}
    out = subprocess.run([exe, "--benchmark_filter=Opponent", "--benchmark_format=json",
                          f"--benchmark_repetitions={runs}"], check=True, capture_output=True, text=True)
    figures = {}
    for b in json.loads(out.stdout)["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        strength = STRENGTHS[int(b["run_name"].split("/")[1])]
        figure = figures.setdefault(strength, {"p99": [], "max": []})
        figure["p99"].append(b["p99_us"])
        figure["max"].append(b["max_us"])
    return figures


def opponent_rows(figures):
    rows = []
    for strength in STRENGTHS:
        f = figures.get(strength, {"p99": [], "max": []})
        rows.append(row(f"computer opponent's decision per tick, p99: {strength}", f["p99"], "<= 1,000 µs", "µs",
                        lambda v: v <= 1000, 0))
        rows.append(row(f"  the longest: {strength}", f["max"], "-", "µs", None, 0))
    return rows


def music_commands(build, game):
    """The longest time each music command kept the caller, in ms."""
    exe = os.path.join(build, "bench", "reppora_music_commands")
    if not os.path.exists(exe):
        return {}
    out = subprocess.run([exe, game.dir, "20"], check=True, capture_output=True, text=True,
                         env=dict(os.environ, SDL_AUDIODRIVER="dummy")).stdout
    longest = {}
    for line in out.splitlines():
        command, worst, _ = line.split("\t")
        longest[command.split()[0].upper()] = float(worst)
    return longest


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK


def audio_thread_seconds(pid):
    """CPU seconds of the process's SDL audio threads: music synthesis and
    mixing."""
    total = 0.0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/comm") as f:
                if not f.read().startswith("SDLAudio"):
                    continue
            total += cpu_seconds(f"{pid}/task/{task}")
        except OSError:
            pass
    return total


def thread_seconds(pid):
    """CPU seconds of each of the process's threads, by name."""
    out = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/comm") as f:
                name = f.read().strip()
            out[name] = out.get(name, 0.0) + cpu_seconds(f"{pid}/task/{task}")
        except OSError:
            pass
    return out


def peak_rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


class Display:
    """Xvfb with openbox, and the two peers on their title screens."""

    def __init__(self, number, width, height):
        self.name = f":{number}"
        self.env = dict(os.environ, DISPLAY=self.name, SDL_AUDIODRIVER="dummy")
        self.env.pop("QT_QPA_PLATFORM", None)
        self.procs = []
        self.start(["Xvfb", self.name, "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"])
        for _ in range(100):
            if subprocess.run(["xdpyinfo"], env=self.env, capture_output=True).returncode == 0:
                break
            time.sleep(0.05)
        self.start(["openbox"])
        time.sleep(1)
        self.peers = {"flobopuyo": self.start(["/usr/games/flobopuyo", "-win"]),
                      "amoebax": self.start(["/usr/games/amoebax", "-w"])}
        time.sleep(5)

    def start(self, command):
        proc = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(proc)
        return proc

    def close(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    proc.kill()


class Sampler:
    """CPU seconds of a set of processes between two moments."""

    def __init__(self, procs):
        self.procs = procs
        self.marks = {}

    def mark(self, name):
        seconds = {key: cpu_seconds(p.pid) for key, p in self.procs.items()}
        if "reppora" in self.procs:
            seconds["audio"] = audio_thread_seconds(self.procs["reppora"].pid)
            for thread, value in thread_seconds(self.procs["reppora"].pid).items():
                seconds[f"thread {thread}"] = value
        self.marks[name] = (time.monotonic(), seconds)

    def share(self, start, end):
        (t0, c0), (t1, c1) = self.marks[start], self.marks[end]
        return {key: 100.0 * (c1.get(key, c0[key]) - c0[key]) / (t1 - t0) for key in c0}


def sleep_until(start, seconds):
    time.sleep(max(0.0, start + seconds - time.monotonic()))


class TickProbe:
    """Times of every call of a function, by a uprobe on the executable."""

    def __init__(self, exe, work, function="runTick"):
        self.exe = exe
        # perf takes an event's name only once, whatever its group, so the
        # name carries the bench's process id: benches on other displays at
        # the same time, or a probe left by one that was killed, do not clash.
        self.group = f"reppora{os.getpid()}"
        self.event = f"{self.group}:{function}{os.getpid()}"
        self.data = os.path.join(work, f"{function}.data")
        self.ok = subprocess.run(["perf", "probe", "-q", "-x", exe, "-a", f"{self.event}={function}"],
                                 capture_output=True).returncode == 0
        self.proc = None

    def record(self, pid, seconds):
        if self.ok:
            self.proc = subprocess.Popen(["perf", "record", "-q", "-e", self.event, "-p", str(pid),
                                          "-o", self.data, "--", "sleep", str(seconds)],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def intervals_ms(self, skip_seconds=0.0):
        """The intervals between the calls recorded, leaving out those of
        the first seconds."""
        if not self.proc:
            return []
        self.proc.wait()
        out = subprocess.run(["perf", "script", "-i", self.data, "-F", "time"], capture_output=True, text=True)
        times = [float(t.rstrip(":")) for t in out.stdout.split()]
        times = [t for t in times if t >= times[0] + skip_seconds] if times else []
        return [1000.0 * (b - a) for a, b in zip(times, times[1:])]

    def close(self):
        if self.ok:
            subprocess.run(["perf", "probe", "-q", "-d", self.event], capture_output=True)


def window_of(display, pid):
    for _ in range(100):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=display.env,
                             capture_output=True, text=True).stdout.split()
        if out:
            return out[-1]
        time.sleep(0.1)
    raise RuntimeError("the game's window did not appear")


def play_run(display, game, probe, bare, out):
    """The golden game in real time: tick intervals, CPU at the default size
    and maximised, peak memory. Over the same seconds as the ticks, the bare
    Qt window's 16 ms timer is timed beside it: how late the window system
    and the machine let any such timer fire."""
    proc = subprocess.Popen(game.command("--demo", GOLDEN), env=display.env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    floor = subprocess.Popen([bare.exe], env=display.env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL) if bare.ok else None
    start = time.monotonic()
    sampler = Sampler({"reppora": proc, **display.peers, "Xvfb": display.procs[0]})
    window = window_of(display, proc.pid)
    sleep_until(start, TICKS_FROM)
    probe.record(proc.pid, TICKS_TO - TICKS_FROM)
    if floor:
        bare.record(floor.pid, TICKS_TO - TICKS_FROM)
    sleep_until(start, PLAY_CPU_FROM)
    sampler.mark("a")
    sleep_until(start, PLAY_CPU_TO)
    sampler.mark("b")
    sleep_until(start, MAXIMISE_AT)
    if floor:
        floor_intervals = bare.intervals_ms()
        floor.terminate()
        floor.wait()
        if floor_intervals:
            out["idle_tick_max"].append(max(floor_intervals))
    subprocess.run(["xdotool", "windowsize", window, "100%", "100%"], env=display.env, check=True)
    sleep_until(start, MAX_CPU_FROM)
    sampler.mark("c")
    sleep_until(start, MAX_CPU_TO)
    sampler.mark("d")
    size = subprocess.run(["xdotool", "getwindowgeometry", window], env=display.env, capture_output=True,
                          text=True).stdout
    proc.wait()
    default = sampler.share("a", "b")
    maximised = sampler.share("c", "d")
    out["play_cpu"].append(default["reppora"])
    out["play_audio"].append(default["audio"])
    for key, value in default.items():
        if key.startswith("thread "):
            out.setdefault("play_threads", {}).setdefault(key[len("thread "):], []).append(value)
    out["play_ratio"].append(default["reppora"] / max(default["flobopuyo"], 1e-9))
    out["flobopuyo_cpu"].append(default["flobopuyo"])
    out["amoebax_cpu"].append(default["amoebax"])
    out["max_cpu"].append(maximised["reppora"])
    out["play_xvfb"].append(default["Xvfb"])
    out["max_xvfb"].append(maximised["Xvfb"])
    out["max_ratio"].append(maximised["reppora"] / max(maximised["flobopuyo"], 1e-9))
    out["max_size"] = re.search(r"Geometry: (\S+)", size).group(1) if "Geometry" in size else "?"
    intervals = sorted(probe.intervals_ms())
    if intervals:
        out["tick_median"].append(statistics.median(intervals))
        out["tick_p99"].append(intervals[int(0.99 * (len(intervals) - 1))])
        out["tick_max"].append(intervals[-1])


def play_memory_run(display, game, out):
    """Peak memory of the whole golden game in a window."""
    proc = subprocess.Popen(game.command("--demo", GOLDEN), env=display.env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    usage = wait_rusage(proc)
    out["window_rss"].append(usage.ru_maxrss / 1024.0)


def quiet_share(display, proc):
    """The CPU share of a just-started process over the title window, and its
    ratio to flobopuyo's over the same seconds; the process is ended after."""
    start = time.monotonic()
    sampler = Sampler({"measured": proc, **display.peers})
    sleep_until(start, TITLE_CPU_FROM)
    sampler.mark("a")
    sleep_until(start, TITLE_CPU_TO)
    sampler.mark("b")
    rss = peak_rss_mb(proc.pid)
    proc.terminate()
    proc.wait()
    share = sampler.share("a", "b")
    return share["measured"], share["measured"] / max(share["flobopuyo"], 1e-9), rss


def title_run(display, game, work, out):
    demo = os.path.join(work, "title.demo")
    with open(demo, "w") as f:
        f.write("date 26/12/18\n1500 end\n")
    proc = subprocess.Popen(game.command("--demo", demo), env=display.env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    cpu, ratio, _ = quiet_share(display, proc)
    out["title_cpu"].append(cpu)
    out["title_ratio"].append(ratio)


STARTUPS_PER_RUN = 3


def time_to_map(display, command):
    """From the start of a process to the first MapNotify of a window on the
    screen, as the X server reports it to a watcher on the root window; the
    process is left running."""
    watcher = subprocess.Popen(["xev", "-root", "-event", "substructure"], env=display.env,
                               stdout=subprocess.PIPE, text=True, bufsize=1)
    time.sleep(0.5)
    start = time.monotonic()
    proc = subprocess.Popen(command, env=display.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = None
    for line in watcher.stdout:
        if line.startswith("MapNotify"):
            mapped = time.monotonic()
            break
    watcher.terminate()
    watcher.wait()
    return proc, (1000.0 * (mapped - start) if mapped else None)


def startup_run(display, game, build, work, out):
    """The game's start-up to its first mapped window, taken in turns with
    that of the bare Qt window with a menu bar (the floor under any Qt
    program), so that both are measured under the same load."""
    demo = os.path.join(work, "short.demo")
    with open(demo, "w") as f:
        f.write("60 end\n")
    bare = os.path.join(build, "bench", "reppora_idle_window")
    for _ in range(STARTUPS_PER_RUN):
        proc, ms = time_to_map(display, game.command("--demo", demo))
        proc.wait()
        if ms is not None:
            out["startup"].append(ms)
        if not os.path.exists(bare):
            continue
        proc, ms = time_to_map(display, [bare])
        proc.terminate()
        proc.wait()
        if ms is not None:
            out["startup_floor"].append(ms)


def floor_run(display, build, out, program, key, *args):
    """The CPU share and peak memory of a floor program over the title
    window's seconds: reppora_idle_window, a Qt window doing nothing on a
    16 ms timer (the floor under any program that wakes up as often as the
    game's tick), reppora_stretch_window, which does the game's 300 x 240
    stretch on that timer and nothing else (the floor under the game's
    picture), or reppora_music_floor, the game's piece played alone."""
    exe = os.path.join(build, "bench", program)
    if not os.path.exists(exe):
        return
    proc = subprocess.Popen([exe, *args], env=display.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    cpu, ratio, rss = quiet_share(display, proc)
    out[f"{key}_cpu"].append(cpu)
    out[f"{key}_ratio"].append(ratio)
    out[f"{key}_rss"].append(rss)


def synthesis_alone(build, game, work):
    """The piece rendered offline at the game's settings: percent of a core
    per second of music."""
    exe = os.path.join(build, "bench", "reppora_music_render")
    if not os.path.exists(exe):
        return None
    text = subprocess.run([exe, game.dir, os.path.join(work, "music.raw")], capture_output=True, text=True).stdout
    found = re.search(r"\(([0-9.]+) % of a core\)", text)
    return float(found.group(1)) if found else None


def long_game(build, work):
    """A game of 33 minutes, played by tools/autoplay, or None without it."""
    exe = os.path.join(build, "tools", "autoplay", "autoplay")
    demo = os.path.join(work, "long.demo")
    if not os.path.exists(exe):
        return None
    ticks = str(33 * 60 * 1000 // 16)
    done = subprocess.run([exe, demo, "--plan", ticks], capture_output=True, text=True)
    return demo if done.returncode == 0 else None


def record_menu(build, work, runs):
    """The longest opening of the record menu over ten replays of each
    length, in ms, one figure a run for each length."""
    exe = os.path.join(build, "bench", "reppora_record_menu")
    if not os.path.exists(exe):
        return {}
    out = {}
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    for _ in range(runs):
        folder = tempfile.mkdtemp(dir=work)
        text = subprocess.run([exe, folder], check=True, capture_output=True, text=True, env=env).stdout
        for line in text.splitlines():
            name, ms = line.split("\t")
            out.setdefault(name, []).append(float(ms))
        shutil.rmtree(folder, ignore_errors=True)
    return out


def median(values):
    return statistics.median(values) if values else None


def floor_text(*parts):
    """The floor column: each floor's median, by name."""
    shown = [f"{name} {value:.{digits}f} {unit}" for name, value, unit, digits in parts if value is not None]
    return "; ".join(shown) if shown else "-"


def row(name, values, target, unit, met=None, digits=2, floor="-"):
    if not values:
        return f"| {name} | - | - | - | {target} | {floor} | not measured |"
    low, mid, high = min(values), statistics.median(values), max(values)
    verdict = "" if met is None else ("met" if met(mid) else "NOT met")
    f = f"{{:.{digits}f}}"
    return (f"| {name} | {f.format(low)} {unit} | {f.format(mid)} {unit} | {f.format(high)} {unit} | {target} | "
            f"{floor} | {verdict} |")


def machine():
    cpu = "?"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                cpu = line.split(":", 1)[1].strip()
                break
    with open("/proc/meminfo") as f:
        mem = int(f.readline().split()[1]) // 1024
    debian = open("/etc/debian_version").read().strip() if os.path.exists("/etc/debian_version") else "?"
    load = os.getloadavg()
    return (f"{cpu}, {os.cpu_count()} logical CPUs, {mem} MB, Linux {platform.release()}, Debian {debian}, "
            f"load average {load[0]:.1f} / {load[1]:.1f} / {load[2]:.1f}")


# The parts of the bench, each of which may be measured alone (--only).
PARTS = ["long", "timedemo", "commands", "present", "record", "opponent", "startup", "title", "floors", "play",
         "memory"]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--display", type=int, default=80)
    parser.add_argument("--only", default=",".join(PARTS),
                        help="comma-separated parts to measure, of: " + ", ".join(PARTS))
    args = parser.parse_args()
    only = set(args.only.split(","))
    unknown = only - set(PARTS)
    if unknown:
        parser.error(f"unknown parts: {', '.join(sorted(unknown))}")

    work = tempfile.mkdtemp(prefix="reppora-bench-")
    game = Game(args.build, work)
    out = {key: [] for key in ["golden", "title_td", "td_rss", "play_cpu", "play_ratio", "flobopuyo_cpu",
                               "amoebax_cpu", "play_audio", "title_cpu", "title_ratio", "max_cpu", "window_rss", "tick_median",
                               "tick_p99", "tick_max", "startup", "startup_floor", "idle_cpu",
                               "idle_ratio", "idle_tick_max", "stretch_cpu", "stretch_ratio", "synthesis",
                               "max_ratio", "long_rss", "idle_rss", "stretch_rss", "pcm_cpu", "pcm_ratio", "pcm_rss",
                               "live_cpu", "live_ratio", "live_rss", "play_xvfb", "max_xvfb"]}
    out["record_menu"] = {}
    title40k = os.path.join(work, "title40k.demo")
    with open(title40k, "w") as f:
        f.write("date 26/12/18\n40000 end\n")
    try:
        long_demo = None
        if "long" in only:
            log("a 33-minute game, by autoplay")
            long_demo = long_game(args.build, work)
        for i in range(args.runs):
            log(f"timedemos, run {i + 1}")
            if long_demo:
                out["long_rss"].append(timedemo(game, long_demo)[1])
            if "timedemo" not in only:
                continue
            rate, rss = timedemo(game, GOLDEN)
            out["golden"].append(rate)
            out["td_rss"].append(rss)
            out["title_td"].append(timedemo(game, title40k)[0])
            synthesis = synthesis_alone(args.build, game, work)
            if synthesis is not None:
                out["synthesis"].append(synthesis)
        commands = {}
        if "commands" in only:
            log("music commands")
            for _ in range(args.runs):
                for command, worst in music_commands(args.build, game).items():
                    commands.setdefault(command, []).append(worst)
        present = {}
        if "present" in only:
            log("present bench")
            present = present_bench(args.build, args.runs)
        if "record" in only:
            log("record menu")
            out["record_menu"] = record_menu(args.build, work, args.runs)
        opponent = {}
        if "opponent" in only:
            log("opponent bench")
            opponent = opponent_bench(args.build, args.runs)
        window_parts = {"startup", "title", "floors", "play", "memory"}
        if not only & window_parts:
            display = None
        else:
            display = Display(args.display, 1920, 1080)
        probe = TickProbe(game.exe, work)
        bare = TickProbe(os.path.join(args.build, "bench", "reppora_idle_window"), work, "idleTick")
        try:
            for i in range(args.runs if display else 0):
                log(f"window runs, run {i + 1}")
                if "startup" in only:
                    startup_run(display, game, args.build, work, out)
                if "title" in only or "floors" in only:
                    title_run(display, game, work, out)
                    floor_run(display, args.build, out, "reppora_idle_window", "idle")
                if "floors" in only:
                    floor_run(display, args.build, out, "reppora_stretch_window", "stretch")
                    floor_run(display, args.build, out, "reppora_music_floor", "pcm", game.dir, "pcm")
                    floor_run(display, args.build, out, "reppora_music_floor", "live", game.dir, "live")
                if "play" in only:
                    play_run(display, game, probe, bare, out)
                if "memory" in only:
                    play_memory_run(display, game, out)
        finally:
            probe.close()
            bare.close()
            if display:
                display.close()
    finally:
        shutil.rmtree(work, ignore_errors=True)

    p = lambda name: present.get(name, [])  # noqa: E731
    max_size = out.pop("max_size", "?")
    threads = out.pop("play_threads", {})
    menu = out.pop("record_menu")
    title_to_bare = [t / i for t, i in zip(out["title_cpu"], out["idle_cpu"]) if i > 0]
    startup_to_bare = [s / f for s, f in zip(out["startup"], out["startup_floor"]) if f > 0]
    m = lambda key: median(out[key])  # noqa: E731
    print(f"Machine: {machine()}")
    print(f"Runs per figure: {args.runs} (start-up: {STARTUPS_PER_RUN} a run); window figures on Xvfb {args.display} "
          "(1920 x 1080) with openbox, flobopuyo in its window")
    print()
    print("| Figure | min | median | max | target | floor (median) | |")
    print("|---|---|---|---|---|---|---|")
    lines = [
        row("play CPU, default size, x flobopuyo (window)", out["play_ratio"], "<= 0.6 x", "x", lambda v: v <= 0.6,
            floor=floor_text(("bare window", m("idle_ratio"), "x", 2), ("piece's samples alone", m("pcm_ratio"), "x", 2))),
        row("title CPU x the bare window", title_to_bare, "<= 1.15 x", "x", lambda v: v <= 1.15,
            floor=floor_text(("bare window", m("idle_cpu"), "%", 2))),
        row("audio threads in play", out["play_audio"], "<= 0.3 %", "%", lambda v: v <= 0.3,
            floor=floor_text(("piece's samples alone", m("pcm_cpu"), "%", 2),
                             ("live synthesis in real time", m("live_cpu"), "%", 2))),
        row("peak RSS, golden game in a window", out["window_rss"], "<= 45 MB", "MB", lambda v: v <= 45, 1,
            floor=floor_text(("bare window", m("idle_rss"), "MB", 1))),
        row("peak RSS after a 33-minute game (timedemo, offscreen)", out["long_rss"], "<= 48 MB", "MB",
            lambda v: v <= 48, 1, floor=floor_text(("bare window", m("idle_rss"), "MB", 1))),
        row("start-up to the first mapped window x the bare window", startup_to_bare, "<= 1.3 x", "x",
            lambda v: v <= 1.3, floor=floor_text(("bare window", m("startup_floor"), "ms", 0))),
        row(f"play maximised ({max_size}), x flobopuyo (window)", out["max_ratio"], "<= 0.8 x", "x",
            lambda v: v <= 0.8, floor=floor_text(("stretching window", m("stretch_ratio"), "x", 2))),
        row("golden --timedemo, offscreen, music on", out["golden"], ">= 25,000 ticks/s", "ticks/s",
            lambda v: v >= 25000, 0),
        row("present 300 x 240 -> 1920 x 1080 (into the window)", p("BM_ScaleIntoWindow/1920/1080"), "<= 0.6 ms",
            "ms", lambda v: v <= 0.6, 3),
        *opponent_rows(opponent),
        row("tick interval, max (music restarts included)", out["tick_max"], "<= the bare timer's", "ms",
            lambda v: v <= (m("idle_tick_max") or 0), 1,
            floor=floor_text(("bare window's 16 ms timer beside it", m("idle_tick_max"), "ms", 1))),
    ]
    lines += [
        row("記録 menu open, ten replays of 33-minute games", menu.get("33min", []), "<= 16 ms", "ms",
            lambda v: v <= 16, 3),
        row("記録 menu open, ten replays of 5 MB each", menu.get("5MB", []), "<= 16 ms, as the above", "ms",
            lambda v: v <= 16, 3),
    ]
    for command in ["OPEN", "SEEK", "PLAY", "STOP"]:
        lines.append(row(f"longest UI-thread block by a music command: {command}", commands.get(command, []),
                         "<= 1 ms", "ms", lambda v: v <= 1, 3))
    lines += [
        row("  first sound after a silence: the closed output opening", commands.get("WAKE", []), "-", "ms",
            None, 3),
        row("  CPU, golden game in a window, default size", out["play_cpu"], "-", "%"),
        *[row(f"    thread {name}", values, "-", "%") for name, values in sorted(threads.items())],
        row("  CPU, play maximised", out["max_cpu"], "-", "%"),
        row("  the X server (Xvfb) during play, default size", out["play_xvfb"], "-", "%"),
        row("  the X server (Xvfb) during play, maximised", out["max_xvfb"], "-", "%"),
        row("  CPU, title/ranking cycle, default size", out["title_cpu"], "-", "%"),
        row("  title/ranking x flobopuyo (window)", out["title_ratio"], "-", "x"),
        row("  the piece synthesised alone, offline, whole", out["synthesis"], "-", "% of a core"),
        row("  flobopuyo (window), title", out["flobopuyo_cpu"], "-", "%"),
        row("  amoebax, title", out["amoebax_cpu"], "-", "%"),
        row("  peak resident memory, golden timedemo", out["td_rss"], "-", "MB", None, 1),
        row("  timedemo, 40,000 title/ranking ticks", out["title_td"], "-", "ticks/s", None, 0),
        row("  present 300 x 240 -> 3840 x 2160 (into the window)", p("BM_ScaleIntoWindow/3840/2160"), "-", "ms",
            None, 3, floor=floor_text(("writing every pixel", median(p("BM_WriteWindow/3840/2160")), "ms", 3))),
        row("  start-up to the first mapped window", out["startup"], "-", "ms", None, 0),
        row("  tick interval over 60 s of play, median", out["tick_median"], "-", "ms"),
        row("  tick interval, p99", out["tick_p99"], "-", "ms"),
    ]

    print("\n".join(lines))


if __name__ == "__main__":
    signal.signal(signal.SIGINT, signal.default_int_handler)
    main()

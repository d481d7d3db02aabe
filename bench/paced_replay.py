#!/usr/bin/env python3
"""CPU per cycle of the agent program, replaying a recorded match at the server's pace.

usage: bench/paced_replay.py AGENT [RECORDING] [--period S] [--runs N] [--answers FILE]

Serves the recording (one server message per line, gzipped or not; default
tests/data/match-home2.txt.gz) to the agent over loopback, one message every
0.02 s as the real server does, and waits for each answer. A hot loop (the
Google Benchmark programs) keeps the agent's data in the processor's caches; a
cycle on a shared machine starts with cold caches, which is what this measures.
Prints the agent's user and kernel CPU time per message, from /proc; --answers
writes the agent's answers, one a line, to compare two builds.
"""
import argparse
import gzip
import os
import socket
import struct
import subprocess
import sys
import time


def read_lines(path):
    opener = gzip.open if path.endswith(".gz") else open
    with opener(path, "rb") as f:
        return [line.rstrip(b"\n") for line in f if line.strip()]


def recv_exact(sock, n):
    buf = bytearray()
    while len(buf) < n:
        chunk = sock.recv(n - len(buf))
        if not chunk:
            raise EOFError("agent closed the connection")
        buf += chunk
    return bytes(buf)


def recv_msg(sock):
    (n,) = struct.unpack("!I", recv_exact(sock, 4))
    return recv_exact(sock, n)


def send_msg(sock, data):
    sock.sendall(struct.pack("!I", len(data)) + data)


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]), int(fields[12])  # utime, stime


def run_once(agent, lines, period, answers=None):
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(1)
    port = listener.getsockname()[1]
    proc = subprocess.Popen([agent, "--host=127.0.0.1:%d" % port, "--Unum=2", "--team=Home"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    try:
        sock, _ = listener.accept()
        sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        recv_msg(sock)  # scene
        send_msg(sock, lines[0])
        recv_msg(sock)  # init
        start = cpu_ticks(proc.pid)
        deadline = time.monotonic()
        for line in lines[1:]:
            deadline += period
            pause = deadline - time.monotonic()
            if pause > 0:
                time.sleep(pause)
            send_msg(sock, line)
            answer = recv_msg(sock)
            if answers is not None:
                answers.append(answer)
        end = cpu_ticks(proc.pid)
        sock.close()
    finally:
        # The agent ends by itself when the server goes away.
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
        listener.close()
    hz = os.sysconf("SC_CLK_TCK")
    count = len(lines) - 1
    return [(e - s) / hz / count * 1e6 for s, e in zip(start, end)]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("agent")
    parser.add_argument("recording", nargs="?", default=os.path.join(here, "..", "tests", "data", "match-home2.txt.gz"))
    parser.add_argument("--period", type=float, default=0.02)
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--answers")
    args = parser.parse_args()
    agent = os.path.abspath(args.agent)
    lines = read_lines(args.recording)
    for run in range(args.runs):
        answers = [] if args.answers else None
        usr, sys_ = run_once(agent, lines, args.period, answers)
        if answers is not None:
            with open(args.answers, "wb") as f:
                f.write(b"\n".join(answers) + b"\n")
        print("run %d: %d messages, user %.1f us, kernel %.1f us per message" % (run + 1, len(lines) - 1, usr, sys_))
        sys.stdout.flush()


if __name__ == "__main__":
    main()

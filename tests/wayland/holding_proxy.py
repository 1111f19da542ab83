"""A Wayland proxy between one client and the compositor that passes
everything on, with its descriptors, except wl_buffer.release: the client
sees a compositor that holds every buffer it was ever given, or, with
release_after, one that gives each back that many seconds late (a busy
machine)."""

import os
import selectors
import socket
import struct
import threading
import time

HEADER = struct.Struct("<II")
MAX_FDS = 28


def _string(payload, at):
    length = struct.unpack_from("<I", payload, at)[0]
    text = payload[at + 4:at + 4 + length - 1].decode(errors="replace")
    return text, at + 4 + (length + 3) // 4 * 4


class _Objects:
    """Just enough of the client's objects to know its buffers."""

    def __init__(self):
        self.registries, self.shms, self.pools, self.buffers = set(), set(), set(), set()

    def request(self, sender, opcode, payload):
        if sender == 1 and opcode == 1:  # wl_display.get_registry
            self.registries.add(struct.unpack_from("<I", payload)[0])
        elif sender in self.registries and opcode == 0:  # wl_registry.bind
            interface, at = _string(payload, 4)
            if interface == "wl_shm":
                self.shms.add(struct.unpack_from("<I", payload, at + 4)[0])
        elif sender in self.shms and opcode == 0:  # wl_shm.create_pool
            self.pools.add(struct.unpack_from("<I", payload)[0])
        elif sender in self.pools and opcode == 0:  # wl_shm_pool.create_buffer
            self.buffers.add(struct.unpack_from("<I", payload)[0])

    def forget(self, sender, opcode, payload):
        if sender == 1 and opcode == 1:  # wl_display.delete_id: the id may name another object next
            gone = struct.unpack_from("<I", payload)[0]
            for ids in (self.registries, self.shms, self.pools, self.buffers):
                ids.discard(gone)

    def is_release(self, sender, opcode):
        return sender in self.buffers and opcode == 0  # wl_buffer.release


def _messages(pending):
    """Complete messages at the start of pending, and the rest."""
    at, found = 0, []
    while len(pending) - at >= 8:
        sender, word = HEADER.unpack_from(pending, at)
        size = word >> 16
        if size < 8 or len(pending) - at < size:
            break
        found.append((sender, word & 0xFFFF, bytes(pending[at:at + size])))
        at += size
    return found, pending[at:]


class HoldingProxy:
    def __init__(self, runtime, upstream_name, name, owner=None, release_after=None):
        self.release_after = release_after
        self.path = os.path.join(runtime, name)
        self.upstream = os.path.join(runtime, upstream_name)
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(self.path)
        if owner is not None:
            os.chown(self.path, owner, owner)
        self.listener.listen(1)
        self.stopping = False
        self.thread = threading.Thread(target=self._serve, daemon=True)
        self.thread.start()

    def _serve(self):
        try:
            client, _ = self.listener.accept()
        except OSError:
            return
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        server.connect(self.upstream)
        objects = _Objects()
        pending = {client: bytearray(), server: bytearray()}
        waiting_fds = {client: [], server: []}
        selector = selectors.DefaultSelector()
        selector.register(client, selectors.EVENT_READ)
        selector.register(server, selectors.EVENT_READ)
        late = []  # (when, release event), in order
        try:
            while not self.stopping:
                wait = 0.2 if not late else min(0.2, max(0.0, late[0][0] - time.monotonic()))
                for key, _ in selector.select(wait):
                    source = key.fileobj
                    target = server if source is client else client
                    data, fds, _, _ = socket.recv_fds(source, 65536, MAX_FDS)
                    if not data:
                        return
                    pending[source] += data
                    waiting_fds[source] += fds
                    messages, pending[source] = _messages(pending[source])
                    if source is client:
                        for sender, opcode, message in messages:
                            objects.request(sender, opcode, message[8:])
                        passed = b"".join(message for _, _, message in messages)
                    else:
                        passed = b""
                        for sender, opcode, message in messages:
                            objects.forget(sender, opcode, message[8:])
                            if not objects.is_release(sender, opcode):
                                passed += message
                            elif self.release_after is not None:
                                late.append((time.monotonic() + self.release_after, message))
                    if passed:
                        socket.send_fds(target, [passed], waiting_fds[source])
                        for fd in waiting_fds[source]:
                            os.close(fd)
                        waiting_fds[source] = []
                due = [message for when, message in late if when <= time.monotonic()]
                if due:
                    late = late[len(due):]
                    client.sendall(b"".join(due))
        except OSError:
            return
        finally:
            client.close()
            server.close()

    def stop(self):
        self.stopping = True
        self.listener.close()
        self.thread.join(5)

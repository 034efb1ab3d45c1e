#!/usr/bin/env python3
"""Prints the records of an MS-NRBF stream, one per line, indented by nesting.

Written from the record layouts alone (it shares no code with the game), to check
save files by eye: python3 nrbf_dump.py BodySave_3.data
"""
import struct
import sys

PRIM = {1: ('?', 1), 2: ('B', 1), 6: ('d', 8), 7: ('h', 2), 8: ('i', 4), 9: ('q', 8),
        10: ('b', 1), 11: ('f', 4), 12: ('q', 8), 13: ('Q', 8), 14: ('H', 2), 15: ('I', 4),
        16: ('Q', 8)}
PRIM_NAMES = {1: 'Boolean', 2: 'Byte', 6: 'Double', 7: 'Int16', 8: 'Int32', 9: 'Int64',
              10: 'SByte', 11: 'Single', 12: 'TimeSpan', 13: 'DateTime', 14: 'UInt16',
              15: 'UInt32', 16: 'UInt64'}
BINARY = ['Primitive', 'String', 'Object', 'SystemClass', 'Class', 'ObjectArray',
          'StringArray', 'PrimitiveArray']


class Stream:
    def __init__(self, data):
        self.data, self.pos, self.classes = data, 0, {}

    def take(self, n):
        if self.pos + n > len(self.data):
            raise ValueError('truncated at %d' % self.pos)
        b = self.data[self.pos:self.pos + n]
        self.pos += n
        return b

    def u8(self):
        return self.take(1)[0]

    def i32(self):
        return struct.unpack('<i', self.take(4))[0]

    def prim(self, code):
        fmt, size = PRIM[code]
        return struct.unpack('<' + fmt, self.take(size))[0]

    def string(self):
        length, shift = 0, 0
        for _ in range(5):
            b = self.u8()
            length |= (b & 0x7F) << shift
            shift += 7
            if not b & 0x80:
                return self.take(length).decode('utf-8')
        raise ValueError('bad string length')

    def type_info(self, binary):
        if binary in (0, 7):
            return PRIM_NAMES[self.u8()]
        if binary == 3:
            return self.string()
        if binary == 4:
            return '%s @lib%d' % (self.string(), self.i32())
        return None


def members(s, out, depth, names, types):
    for name, (binary, info) in zip(names, types):
        if binary == 0:
            out.append('  ' * depth + '%s = %r' % (name, s.prim({v: k for k, v in PRIM_NAMES.items()}[info])))
        else:
            out.append('  ' * depth + '%s:' % name)
            record(s, out, depth + 1, s.u8())


def record(s, out, depth, rt):
    pad = '  ' * depth
    if rt == 12:
        lib = s.i32()
        out.append(pad + 'BinaryLibrary %d %r' % (lib, s.string()))
        return record(s, out, depth, s.u8())
    if rt in (4, 5):
        oid, name, count = s.i32(), s.string(), s.i32()
        names = [s.string() for _ in range(count)]
        binaries = [s.u8() for _ in range(count)]
        types = [(b, s.type_info(b)) for b in binaries]
        lib = s.i32() if rt == 5 else None
        s.classes[oid] = (names, types)
        kind = 'ClassWithMembersAndTypes' if rt == 5 else 'SystemClassWithMembersAndTypes'
        out.append(pad + '%s %d %s%s' % (kind, oid, name, '' if lib is None else ' @lib%d' % lib))
        out.append(pad + '  types: ' + ', '.join(
            '%s %s%s' % (n, BINARY[b], '' if i is None else ' ' + i) for n, (b, i) in zip(names, types)))
        members(s, out, depth + 1, names, types)
    elif rt == 1:
        oid, meta = s.i32(), s.i32()
        out.append(pad + 'ClassWithId %d of %d' % (oid, meta))
        members(s, out, depth + 1, *s.classes[meta])
    elif rt == 6:
        oid = s.i32()
        out.append(pad + 'BinaryObjectString %d %r' % (oid, s.string()))
    elif rt == 9:
        out.append(pad + 'MemberReference %d' % s.i32())
    elif rt == 10:
        out.append(pad + 'ObjectNull')
    elif rt == 13:
        out.append(pad + 'ObjectNullMultiple256 %d' % s.u8())
        return s.data[s.pos - 1]
    elif rt == 14:
        n = s.i32()
        out.append(pad + 'ObjectNullMultiple %d' % n)
        return n
    elif rt == 15:
        oid, length, code = s.i32(), s.i32(), s.u8()
        values = [s.prim(code) for _ in range(length)]
        out.append(pad + 'ArraySinglePrimitive %d %s[%d] %r' % (oid, PRIM_NAMES[code], length, values))
    elif rt == 7:
        oid, kind, rank = s.i32(), s.u8(), s.i32()
        lengths = [s.i32() for _ in range(rank)]
        binary = s.u8()
        info = s.type_info(binary)
        out.append(pad + 'BinaryArray %d kind %d %s %s %r' % (oid, kind, BINARY[binary], info, lengths))
        remaining = lengths[0] if rank == 1 else 0
        while remaining > 0:
            remaining -= record(s, out, depth + 1, s.u8()) or 1
    else:
        raise ValueError('record type %d at %d' % (rt, s.pos - 1))
    return 1


def dump(data):
    s = Stream(data)
    if s.u8() != 0:
        raise ValueError('no header')
    out = ['Header root %d header %d version %d.%d' % (s.i32(), s.i32(), s.i32(), s.i32())]
    while True:
        rt = s.u8()
        if rt == 11:
            out.append('MessageEnd')
            break
        record(s, out, 0, rt)
    if s.pos != len(data):
        raise ValueError('%d bytes after MessageEnd' % (len(data) - s.pos))
    return '\n'.join(out)


if __name__ == '__main__':
    with open(sys.argv[1], 'rb') as f:
        print(dump(f.read()))

// Shapes that the save records do not use but the format has: every primitive
// type, object-typed members, jagged, rectangular and offset arrays, a cycle.
using System;
using System.Collections.Generic;

namespace FormatSamples
{
    [Serializable]
    public struct Point
    {
        public int x;
        public int y;
    }

    [Serializable]
    public class Node
    {
        public string name;
        public Node next;
    }

    [Serializable]
    public class AllShapes
    {
        public bool aBool;
        public byte aByte;
        public char aChar;
        public char aWideChar;
        public decimal aDecimal;
        public double aDouble;
        public short aShort;
        public int anInt;
        public long aLong;
        public sbyte anSByte;
        public float aFloat;
        public TimeSpan aTimeSpan;
        public DateTime aUtcDate;
        public ushort anUShort;
        public uint anUInt;
        public ulong anULong;
        public string aString;
        public object boxedInt;
        public object boxedPoint;
        public object boxedString;
        public object[] objects;
        public int[][] jagged;
        public int[,] grid;
        public Point[] points;
        public decimal[] decimals;
        public char[] chars;
        public byte[] bytes;
        public bool[] bools;
        public double[] doubles;
        public long[] longs;
        public TimeSpan[] spans;
        public string[] strings;
        public object offsetArray;
        public Node ring;
        public List<string> names;
        public Dictionary<string, Point> byName;
    }
}

// Prints a deserialized graph as JSON in a stable form that the C++ tests can
// compare with: fields in declaration order, lists and arrays as JSON arrays,
// dictionaries as arrays of [key, value] in enumeration order, tuples as
// arrays, enumerations as numbers, floats widened to double and printed exactly.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.Linq;
using System.Reflection;
using System.Text;

public static class JsonDump
{
    public static string Dump(object graph)
    {
        var text = new StringBuilder();
        Write(graph, text, new HashSet<object>(new IdentityComparer()));
        text.Append('\n');
        return text.ToString();
    }

    class IdentityComparer : IEqualityComparer<object>
    {
        public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
        public int GetHashCode(object o) { return System.Runtime.CompilerServices.RuntimeHelpers.GetHashCode(o); }
    }

    static void Write(object value, StringBuilder text, HashSet<object> open)
    {
        if (value == null) { text.Append("null"); return; }
        Type type = value.GetType();
        if (value is string) { WriteString((string)value, text); return; }
        if (value is bool) { text.Append((bool)value ? "true" : "false"); return; }
        if (type.IsEnum) { text.Append(Convert.ToInt64(value).ToString(CultureInfo.InvariantCulture)); return; }
        if (value is float) { WriteDouble((double)(float)value, text); return; }
        if (value is double) { WriteDouble((double)value, text); return; }
        if (value is char) { WriteString(value.ToString(), text); return; }
        if (value is decimal) { WriteString(((decimal)value).ToString(CultureInfo.InvariantCulture), text); return; }
        if (value is DateTime)
        {
            var date = (DateTime)value;
            text.Append("{\"kind\":").Append((int)date.Kind).Append(",\"ticks\":").Append(date.Ticks).Append('}');
            return;
        }
        if (value is TimeSpan) { text.Append("{\"ticks\":").Append(((TimeSpan)value).Ticks).Append('}'); return; }
        if (type.IsPrimitive) { text.Append(Convert.ToString(value, CultureInfo.InvariantCulture)); return; }

        if (!type.IsValueType)
        {
            if (open.Contains(value)) { text.Append("\"<cycle>\""); return; }
            open.Add(value);
        }
        if (value is Array) WriteArray((Array)value, text, open);
        else if (type.IsGenericType && type.GetGenericTypeDefinition() == typeof(List<>)) WriteItems((IEnumerable)value, text, open);
        else if (type.IsGenericType && type.GetGenericTypeDefinition() == typeof(Dictionary<,>)) WriteDictionary((IDictionary)value, text, open);
        else if (type.FullName.StartsWith("System.Tuple`", StringComparison.Ordinal)) WriteTuple(value, text, open);
        else WriteFields(value, text, open);
        if (!type.IsValueType) open.Remove(value);
    }

    static void WriteArray(Array array, StringBuilder text, HashSet<object> open)
    {
        if (array.Rank == 1) { WriteItems(array, text, open); return; }
        if (array.Rank != 2) throw new NotSupportedException("rank " + array.Rank);
        text.Append('[');
        for (int x = 0; x < array.GetLength(0); x++)
        {
            if (x > 0) text.Append(',');
            text.Append('[');
            for (int y = 0; y < array.GetLength(1); y++)
            {
                if (y > 0) text.Append(',');
                Write(array.GetValue(x + array.GetLowerBound(0), y + array.GetLowerBound(1)), text, open);
            }
            text.Append(']');
        }
        text.Append(']');
    }

    static void WriteItems(IEnumerable items, StringBuilder text, HashSet<object> open)
    {
        text.Append('[');
        bool first = true;
        foreach (object item in items)
        {
            if (!first) text.Append(',');
            first = false;
            Write(item, text, open);
        }
        text.Append(']');
    }

    static void WriteDictionary(IDictionary map, StringBuilder text, HashSet<object> open)
    {
        text.Append('[');
        bool first = true;
        foreach (DictionaryEntry entry in map)
        {
            if (!first) text.Append(',');
            first = false;
            text.Append('[');
            Write(entry.Key, text, open);
            text.Append(',');
            Write(entry.Value, text, open);
            text.Append(']');
        }
        text.Append(']');
    }

    static void WriteTuple(object tuple, StringBuilder text, HashSet<object> open)
    {
        text.Append('[');
        Type type = tuple.GetType();
        for (int i = 1; ; i++)
        {
            PropertyInfo item = type.GetProperty("Item" + i);
            if (item == null) break;
            if (i > 1) text.Append(',');
            Write(item.GetValue(tuple, null), text, open);
        }
        text.Append(']');
    }

    static void WriteFields(object value, StringBuilder text, HashSet<object> open)
    {
        FieldInfo[] fields = value.GetType()
            .GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic)
            .Where(f => !f.IsNotSerialized)
            .OrderBy(f => f.MetadataToken)
            .ToArray();
        text.Append('{');
        for (int i = 0; i < fields.Length; i++)
        {
            if (i > 0) text.Append(',');
            WriteString(fields[i].Name, text);
            text.Append(':');
            Write(fields[i].GetValue(value), text, open);
        }
        text.Append('}');
    }

    static void WriteDouble(double value, StringBuilder text)
    {
        if (double.IsNaN(value) || double.IsInfinity(value))
        {
            WriteString(value.ToString(CultureInfo.InvariantCulture), text);
            return;
        }
        // G17 always round-trips, so the C++ side parses back the very same double.
        text.Append(value.ToString("G17", CultureInfo.InvariantCulture));
    }

    // ASCII output: everything outside printable ASCII is escaped, so the
    // console encoding does not matter.
    static void WriteString(string value, StringBuilder text)
    {
        text.Append('"');
        foreach (char c in value)
        {
            if (c == '"') text.Append("\\\"");
            else if (c == '\\') text.Append("\\\\");
            else if (c < 0x20 || c > 0x7e) text.Append("\\u").Append(((int)c).ToString("x4"));
            else text.Append(c);
        }
        text.Append('"');
    }
}

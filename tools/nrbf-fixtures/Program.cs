// nrbf-fixtures: writes the save-file fixtures with the platform's
// BinaryFormatter, and prints any such file back as JSON.
//   NrbfFixtures.exe write <folder>   writes empty, small, full, shapes, dictionary, memberlists and keyorder .data
//   NrbfFixtures.exe dump <file>      prints the graph in the file as JSON
using System;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public static class Program
{
    public static int Main(string[] args)
    {
        if (args.Length == 2 && args[0] == "write")
        {
            Write(Path.Combine(args[1], "empty.data"), Fixtures.Empty());
            Write(Path.Combine(args[1], "small.data"), Fixtures.Small());
            Write(Path.Combine(args[1], "full.data"), Fixtures.Full());
            Write(Path.Combine(args[1], "shapes.data"), Fixtures.Shapes());
            Write(Path.Combine(args[1], "dictionary.data"), Fixtures.StatsDictionary());
            Write(Path.Combine(args[1], "memberlists.data"), Fixtures.TwoMemberLists());
            Write(Path.Combine(args[1], "keyorder.data"), Fixtures.KeyOrder());
            return 0;
        }
        if (args.Length == 2 && args[0] == "dump")
        {
            object graph;
            using (var stream = File.OpenRead(args[1])) graph = new BinaryFormatter().Deserialize(stream);
            byte[] text = Encoding.ASCII.GetBytes(JsonDump.Dump(graph));
            using (var output = Console.OpenStandardOutput()) output.Write(text, 0, text.Length);
            return 0;
        }
        Console.Error.WriteLine("usage: NrbfFixtures.exe write <folder> | dump <file>");
        return 2;
    }

    static void Write(string path, object graph)
    {
        using (var stream = File.Create(path)) new BinaryFormatter().Serialize(stream, graph);
    }
}

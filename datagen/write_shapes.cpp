// Writes the world map's shape files with shapelib from the tab-separated records map.js makes.
//
// usage: write_shapes country OUT_BASE < records   NAME TITLE TZ ZONE RINGS
//        write_shapes cities OUT_BASE < records    NAME COUNTRY POP LON LAT
// RINGS is "x y,x y,...;x y,..." (one ring after another, outer rings and holes alike).
// Texts are UTF-8; the tables get a .cpg file saying so.
#include <shapefil.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep)) parts.push_back(part);
    return parts;
}

[[noreturn]] void Fail(const std::string& why) {
    std::cerr << "write_shapes: " << why << "\n";
    std::exit(1);
}

void WriteCountries(const std::string& base) {
    SHPHandle shp = SHPCreate(base.c_str(), SHPT_POLYGON);
    DBFHandle dbf = DBFCreateEx(base.c_str(), "UTF-8");
    if (!shp || !dbf) Fail("cannot create " + base);
    // The colour calculation relies on this layout: four text fields of 41, 30, 6 and 48.
    DBFAddField(dbf, "NAME", FTString, 41, 0);
    DBFAddField(dbf, "TITLE", FTString, 30, 0);
    DBFAddField(dbf, "TZ", FTString, 6, 0);
    DBFAddField(dbf, "ZONE", FTString, 48, 0);
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::vector<std::string> f = Split(line, '\t');
        if (f.size() != 5) Fail("bad country record: " + line.substr(0, 60));
        std::vector<int> starts;
        std::vector<double> xs, ys;
        for (const std::string& ring : Split(f[4], ';')) {
            starts.push_back(static_cast<int>(xs.size()));
            for (const std::string& point : Split(ring, ',')) {
                double x = 0, y = 0;
                if (std::sscanf(point.c_str(), "%lf %lf", &x, &y) != 2) Fail("bad point " + point);
                xs.push_back(x);
                ys.push_back(y);
            }
        }
        SHPObject* obj = SHPCreateObject(SHPT_POLYGON, -1, static_cast<int>(starts.size()),
                                         starts.data(), nullptr, static_cast<int>(xs.size()),
                                         xs.data(), ys.data(), nullptr, nullptr);
        // Outer rings clockwise, holes counter-clockwise, as the format wants.
        SHPRewindObject(shp, obj);
        const int id = SHPWriteObject(shp, -1, obj);
        SHPDestroyObject(obj);
        for (int i = 0; i < 4; ++i)
            DBFWriteStringAttribute(dbf, id, i, f[static_cast<std::size_t>(i)].c_str());
    }
    SHPClose(shp);
    DBFClose(dbf);
}

void WriteCities(const std::string& base) {
    SHPHandle shp = SHPCreate(base.c_str(), SHPT_POINT);
    DBFHandle dbf = DBFCreateEx(base.c_str(), "UTF-8");
    if (!shp || !dbf) Fail("cannot create " + base);
    DBFAddField(dbf, "NAME", FTString, 48, 0);
    DBFAddField(dbf, "COUNTRY", FTString, 48, 0);
    DBFAddField(dbf, "POP", FTInteger, 10, 0);
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::vector<std::string> f = Split(line, '\t');
        if (f.size() != 5) Fail("bad city record: " + line.substr(0, 60));
        double x = std::atof(f[3].c_str()), y = std::atof(f[4].c_str());
        SHPObject* obj = SHPCreateSimpleObject(SHPT_POINT, 1, &x, &y, nullptr);
        const int id = SHPWriteObject(shp, -1, obj);
        SHPDestroyObject(obj);
        DBFWriteStringAttribute(dbf, id, 0, f[0].c_str());
        DBFWriteStringAttribute(dbf, id, 1, f[1].c_str());
        DBFWriteIntegerAttribute(dbf, id, 2, std::atoi(f[2].c_str()));
    }
    SHPClose(shp);
    DBFClose(dbf);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) Fail("usage: write_shapes country|cities OUT_BASE < records");
    const std::string kind = argv[1];
    if (kind == "country")
        WriteCountries(argv[2]);
    else if (kind == "cities")
        WriteCities(argv[2]);
    else
        Fail("unknown layer " + kind);
    return 0;
}

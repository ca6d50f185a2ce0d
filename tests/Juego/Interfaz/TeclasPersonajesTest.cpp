// The squad's selection keys: which character a key selects with the roster as it stands, the
// look-ups by identity and by name, and the order of the backpack panels by key.
#include "Juego/Interfaz/TeclasPersonajes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Ordenes/PanelesPrueba.h"

namespace {

// The dog and the pilot share key '9': the first of them in the roster answers.
TEST(TeclasPersonajes, KeyNineSelectsTheDogThenThePilot)
{
    Bicho perro, piloto, comando;
    struct Caso {
        const char* plantilla;
        std::vector<std::pair<const char*, Bicho*>> miembros;
        int32_t identidad;
        const char* nombre;
    } casos[] = {
        {"dog and pilot", {{"TARBEK", &piloto}, {"BRUNDO", &perro}}, ALIADO_BRUNDO, "BRUNDO"},
        {"pilot alone", {{"TARBEK", &piloto}, {"COMANDO", &comando}}, ALIADO_TARBEK, "TARBEK"},
        {"dog alone", {{"BRUNDO", &perro}}, ALIADO_BRUNDO, "BRUNDO"},
        {"neither", {{"COMANDO", &comando}}, 0, nullptr},
        {"nobody", {}, 0, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.plantilla);
        PlantillaPrueba plantilla(c.miembros);
        EXPECT_EQ(GetIdentidadPorTecla('9'), c.identidad);
        const char* nombre = GetNombrePorTecla('9');
        EXPECT_EQ(nombre ? std::string(nombre) : "", c.nombre ? std::string(c.nombre) : "");
    }
}

TEST(TeclasPersonajes, AKeySelectsOnlyACharacterOfTheRoster)
{
    Bicho lanchero, conductor;
    PlantillaPrueba plantilla({{"LANCHERO", &lanchero}, {"CONDUCTOR", &conductor}});
    const std::pair<int32_t, int32_t> casos[] = {
        {'3', ALIADO_LANCHERO}, {'5', ALIADO_CONDUCTOR}, {'1', 0}, {'0', 0}, {3, 0}, {0, 0},
    };
    for (const auto& [tecla, identidad] : casos) {
        EXPECT_EQ(GetIdentidadPorTecla(tecla), identidad) << tecla;
        EXPECT_EQ(GetNombrePorTecla(tecla) != nullptr, identidad != 0) << tecla;
    }
    EXPECT_STREQ(GetNombrePorTecla('3'), "LANCHERO");
}

TEST(TeclasPersonajes, IdentitiesAndNames)
{
    struct Caso {
        int32_t identidad;
        const char* nombre;
        int32_t tecla;
        const char* cara;
    } casos[] = {
        {1, "COMANDO", '1', "CARACOMANDO"},     {2, "FRANCOTIRADOR", '2', "CARAFRANCOTIRADOR"},
        {6, "LANCHERO", '3', "CARALANCHERO"},   {4, "ARTIFICIERO", '4', "CARAARTIFICIERO"},
        {3, "CONDUCTOR", '5', "CARACONDUCTOR"}, {5, "ESPIA", '6', "CARAESPIA"},
        {7, "MIRELDA", '7', "CARAMIRELDA"},     {8, "RATERO", '8', "CARARATERO"},
        {9, "BRUNDO", '9', "CARABRUNDO"},       {10, "TARBEK", '9', "CARATARBEK"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_STREQ(GetNombrePorIdentidad(c.identidad), c.nombre);
        EXPECT_EQ(GetElementoCaraPorIdentidad(c.identidad), GetIndiceElementoInterfaz(c.cara));
        EXPECT_NE(GetElementoCaraPorIdentidad(c.identidad), 0);
        EXPECT_EQ(GetIdentidadPorNombreTabla(c.nombre), c.identidad);
        EXPECT_EQ(GetTeclaPorNombre(c.nombre), c.tecla);
    }
    for (int32_t identidad : {0, 11, -1, 12}) {
        EXPECT_EQ(GetNombrePorIdentidad(identidad), nullptr) << identidad;
        EXPECT_EQ(GetElementoCaraPorIdentidad(identidad), 0) << identidad;
    }
    const std::pair<const char*, int32_t> nombres[] = {
        {"espia", ALIADO_ESPIA}, {"Tarbek", ALIADO_TARBEK}, {"CHUSMA", 0}, {"", 0}, {nullptr, 0}, {"ESPIAS", 0},
    };
    for (const auto& [nombre, identidad] : nombres) {
        EXPECT_EQ(GetIdentidadPorNombreTabla(nombre), identidad) << (nombre ? nombre : "(null)");
        EXPECT_EQ(GetTeclaPorNombre(nombre) != 0, identidad != 0) << (nombre ? nombre : "(null)");
    }
}

TEST(TeclasPersonajes, VaDespuesComparesKeys)
{
    struct Caso {
        const char* a;
        const char* b;
        bool despues;
    } casos[] = {
        {"ESPIA", "COMANDO", true},         {"COMANDO", "ESPIA", false}, {"LANCHERO", "ARTIFICIERO", false},
        {"CONDUCTOR", "ARTIFICIERO", true}, {"BRUNDO", "TARBEK", false}, {"TARBEK", "BRUNDO", false},
        {"COMANDO", "NADIE", true},         {"NADIE", "COMANDO", false}, {"NADIE", nullptr, false},
        {"comando", "comando", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(VaDespues(c.a, c.b), c.despues) << (c.a ? c.a : "(null)") << " " << (c.b ? c.b : "(null)");
}

// The backpack panels in key order: names outside the table first, the dog and the pilot in the
// order they came.
TEST(TeclasPersonajes, PanelsSortByKey)
{
    const auto nombreDe = [](const std::string& nombre) { return nombre.c_str(); };
    struct Caso {
        std::vector<std::string> entrada, salida;
    } casos[] = {
        {{"ESPIA", "COMANDO", "NADIE"}, {"NADIE", "COMANDO", "ESPIA"}},
        {{"TARBEK", "RATERO", "BRUNDO", "LANCHERO"}, {"LANCHERO", "RATERO", "TARBEK", "BRUNDO"}},
        {{"BRUNDO", "ESPIA", "TARBEK"}, {"ESPIA", "BRUNDO", "TARBEK"}},
        {{"MIRELDA", "OTRO", "CONDUCTOR", "NADIE"}, {"OTRO", "NADIE", "CONDUCTOR", "MIRELDA"}},
        {{"COMANDO"}, {"COMANDO"}},
        {{}, {}},
    };
    for (const Caso& c : casos) {
        std::vector<std::string> paneles = c.entrada;
        OrdenaPorTeclaPersonaje(paneles.begin(), paneles.end(), nombreDe);
        EXPECT_EQ(paneles, c.salida);
    }
}

}  // namespace

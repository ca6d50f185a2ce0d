// The order category table, the selection marks of the characters one player owns, and the names
// of the characters' selection images.
#include "Juego/Animadores/TablaCategoriasOrden.h"
#include "Juego/Bichos/SeleccionPersonajes.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Plantilla.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace {

TEST(TablaCategoriasOrdenTest, CadaTipoEnSuCategoria)
{
    const std::map<int32_t, int32_t> esperadas = {
        {20, 1},  {21, 1},  {63, 2},  {64, 2},  {65, 2},  {43, 3},  {23, 4},  {24, 4},  {25, 4}, {144, 4}, {145, 4},
        {146, 4}, {147, 4}, {148, 4}, {160, 5}, {161, 5}, {221, 6}, {190, 7}, {218, 7}, {27, 8}, {341, 9},
    };
    for (int32_t tipo = -2; tipo <= 350; ++tipo) {
        const auto it = esperadas.find(tipo);
        EXPECT_EQ(GetCategoriaOrden(tipo), it == esperadas.end() ? 0 : it->second) << tipo;
    }
}

// The roster holds every character by its roster name; the owners are given by name.
class SeleccionPersonajesTest : public ::testing::Test {
protected:
    struct Duenos : DuenosPersonajesSeleccion {
        std::map<std::string, int32_t> dueno;
        int32_t GetJugadorDeComando(const char* nombre) const override
        {
            const auto it = dueno.find(nombre != nullptr ? nombre : "");
            return it == dueno.end() ? -1 : it->second;
        }
        void SetJugadorDeComando(const char*, int32_t) override {}
        int32_t GetLadoLocal() const override { return 0; }
        bool IsTodosPersonajes() const override { return false; }
    };
    static Bicho* Busca(const char* nombre, int32_t)
    {
        for (int32_t i = 1; i <= 10; ++i)
            if (std::strcmp(nombre, GetNombrePlantilla(i)) == 0)
                return Personajes()[i].presente ? &Personajes()[i].bicho : nullptr;
        return nullptr;
    }
    struct Personaje {
        Bicho bicho;
        bool presente = true;
    };
    static Personaje*& Actuales()
    {
        static Personaje* p = nullptr;
        return p;
    }
    static Personaje* Personajes() { return Actuales(); }
    void SetUp() override
    {
        Actuales() = personajes;
        for (int32_t i = 0; i <= 10; ++i) {
            Personajes()[i].presente = true;
            Personajes()[i].bicho.SetMarcaSeleccion(0);
        }
        RellenaPlantilla(&Busca);
        PonDuenosPersonajesSeleccion(&duenos);
    }
    void TearDown() override
    {
        PonDuenosPersonajesSeleccion(nullptr);
        VaciaPlantilla();
        Actuales() = nullptr;
    }
    std::string Marcados()
    {
        std::string s;
        for (int32_t i = 1; i <= 10; ++i) s += Personajes()[i].bicho.GetMarcaSeleccion() ? '1' : '0';
        return s;
    }
    Personaje personajes[11];
    Duenos duenos;
};

TEST_F(SeleccionPersonajesTest, MarcaYDesmarcaLosDeUnJugador)
{
    duenos.dueno = {{"ESPIA", 1}, {"MIRELDA", 1}, {"COMANDO", 2}, {"TARBEK", 1}, {"RATERO", 2}};
    MarcaSeleccionPersonaje(3);  // owns nobody
    EXPECT_EQ(Marcados(), "0000000000");
    MarcaSeleccionPersonaje(1);
    EXPECT_EQ(Marcados(), "0000101001");  // roster order: the spy 5, the spy girl 7, the pilot 10
    MarcaSeleccionPersonaje(2);
    EXPECT_EQ(Marcados(), "1000101101");
    DesmarcaSeleccionPersonaje(1);
    EXPECT_EQ(Marcados(), "1000000100");
    // A character missing from the roster is skipped.
    VaciaPlantilla();
    Personajes()[1].presente = false;
    RellenaPlantilla(&Busca);
    DesmarcaSeleccionPersonaje(2);
    EXPECT_EQ(Marcados(), "1000000000");
    // Without an ownership record nobody is marked.
    PonDuenosPersonajesSeleccion(nullptr);
    MarcaSeleccionPersonaje(1);
    EXPECT_EQ(Marcados(), "1000000000");
}

TEST_F(SeleccionPersonajesTest, NombreDeLaImagenDeSeleccion)
{
    const char* esperados[11] = {
        nullptr,          "COMANDO_SELEC", "FRANCOTIRADOR_SELEC", "CONDUCTOR_SELEC", "ARTIFICIERO_SELEC", "ESPIA_SELEC",
        "LANCHERO_SELEC", "MIRELDA_SELEC", "RATERO_SELEC",        "BRUNDO_SELEC",    "TARBEK_SELEC"};
    for (int32_t i = 1; i <= 10; ++i) EXPECT_STREQ(GetNombreImagenSeleccion(&Personajes()[i].bicho), esperados[i]) << i;
    Bicho soldado;  // an enemy soldier is in no roster entry
    EXPECT_EQ(GetNombreImagenSeleccion(&soldado), nullptr);
    EXPECT_EQ(GetNombreImagenSeleccion(nullptr), nullptr);
}

}  // namespace

// The scenario list in a saved game: every record back in its place, byte for byte, and stored
// counts and file names that would reach outside what they may refused with the list left empty.
#include <algorithm>
#include <cstring>
#include <vector>

#include "Juego/Escenarios/EscenariosPrueba.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

using namespace prueba_escenarios;

std::vector<uint8_t> Graba(ListaEscenarios& l)
{
    FlujoEscrituraMemoria f(1024, 1024);
    EXPECT_EQ(l.GrabaCarga(GRABA, &f), 0);
    uint32_t n = 0;
    const uint8_t* d = f.GetDatos(n);
    return std::vector<uint8_t>(d, d + n);
}

int32_t Carga(ListaEscenarios& l, const std::vector<uint8_t>& bytes)
{
    FlujoLecturaMemoria f;
    f.SetDatos(bytes.data(), uint32_t(bytes.size()));
    return l.GrabaCarga(CARGA, &f);
}

struct ListaGrabada : ::testing::Test {
    ListaGrabada()
    {
        EXPECT_EQ(p.Carga("[ .ESCENARIOS ( [ .NOMBRE A .TIPO 2D .ZOOM_BASE 2 ] [ .NOMBRE B .TIPO 2D ] ) ]"), 0);
        Escenario& a = *p.lista.GetEscenario(0);
        a.zonasBuceo.push_back({7, 0, 1});
        a.resonantes.push_back({1, "B"});
        a.camaras.push_back({30.0f, 45.0f});
        a.lineasRio.push_back({{{1, 2, 3}, {4, 5, 6}}});
        a.sustitucionesNeutrasAgua = {3, 9};
        std::strcpy(a.musica, "TEMA");
    }
    ListaPrueba p;
};

TEST_F(ListaGrabada, TheRecordsComeBackWholeAndSaveTheSameBytes)
{
    const std::vector<uint8_t> bytes = Graba(p.lista);
    ListaPrueba otra;
    ASSERT_EQ(Carga(otra.lista, bytes), 0);
    ASSERT_EQ(otra.lista.GetNumEscenarios(), 2);
    EXPECT_EQ(Graba(otra.lista), bytes);
    const Escenario& a = *otra.lista.GetEscenario(0);
    EXPECT_EQ(a.nombre, "A");
    EXPECT_FLOAT_EQ(a.zoomBase, 2.0f);
    // Stored as own scenario, destination, zone; each comes back to its own field.
    ASSERT_EQ(a.zonasBuceo.size(), 1u);
    EXPECT_EQ(a.zonasBuceo[0].zona, 7);
    EXPECT_EQ(a.zonasBuceo[0].escenario, 0);
    EXPECT_EQ(a.zonasBuceo[0].destino, 1);
    // The resonant scenarios keep their indexes and have no names.
    ASSERT_EQ(a.resonantes.size(), 1u);
    EXPECT_EQ(a.resonantes[0].escenario, 1);
    EXPECT_TRUE(a.resonantes[0].nombre.empty());
    ASSERT_EQ(a.lineasRio.size(), 1u);
    EXPECT_EQ(a.lineasRio[0].puntos.size(), 2u);
    EXPECT_STREQ(a.musica, "TEMA");
    EXPECT_EQ(a.sustitucionesNeutrasAgua, (std::vector<int32_t>{3, 9}));
    // A record without these arrays reads them back as absent.
    const Escenario& b = *otra.lista.GetEscenario(1);
    EXPECT_TRUE(b.adicionales.empty() && b.velocidadesAgua.empty() && b.lineasRoce.empty() && b.contornos.empty() &&
                b.lineasRio.empty() && b.zonasBuceo.empty());
    EXPECT_EQ(b.controladorLimites, nullptr);
}

TEST_F(ListaGrabada, AnUnsavedListIsOneByte)
{
    ListaEscenarios vacia;
    EXPECT_EQ(Graba(vacia), std::vector<uint8_t>{0});
    ListaPrueba otra;
    EXPECT_EQ(Carga(otra.lista, {0}), 0);
    EXPECT_EQ(otra.lista.cargado, 0);
}

TEST_F(ListaGrabada, CountsAndNamesThatReachTooFarAreRefused)
{
    struct Caso {
        const char* que;
        void (*antes)(ListaPrueba&);  // changes the list before it is saved
        void (*despues)(std::vector<uint8_t>&);  // changes the saved bytes
    };
    const Caso casos[] = {
        {"scenario count above the limit", nullptr,
         [](std::vector<uint8_t>& b) {
             const int32_t n = MAX_ESCENARIOS_GUARDADOS + 1;
             std::memcpy(&b[1], &n, 4);
         }},
        {"scenario count the bytes cannot hold", nullptr,
         [](std::vector<uint8_t>& b) {
             const int32_t n = int32_t(b.size());
             std::memcpy(&b[1], &n, 4);
         }},
        {"negative scenario count", nullptr, [](std::vector<uint8_t>& b) { std::memset(&b[1], 0xFF, 4); }},
        {"data folder climbing out", [](ListaPrueba& p) { p.lista.carpeta = "..\\..\\"; }, nullptr},
        {"water file from the root", [](ListaPrueba& p) { p.lista.GetEscenario(1)->ficheroAgua = "\\ETC\\AGUA"; },
         nullptr},
        {"scenario file on a drive", [](ListaPrueba& p) { p.lista.GetEscenario(0)->ficheroImagen = "C:\\F.3D"; },
         nullptr},
        {"cut short", nullptr, [](std::vector<uint8_t>& b) { b.resize(b.size() / 2); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ListaPrueba fuente;
        ASSERT_EQ(fuente.Carga("[ .ESCENARIOS ( [ .NOMBRE A .TIPO 2D ] [ .NOMBRE B .TIPO 2D ] ) ]"), 0);
        if (c.antes) c.antes(fuente);
        std::vector<uint8_t> bytes = Graba(fuente.lista);
        if (c.despues) c.despues(bytes);
        ListaPrueba otra;
        EXPECT_EQ(Carga(otra.lista, bytes), 1);
        EXPECT_EQ(otra.lista.cargado, 0);
        EXPECT_EQ(otra.lista.GetNumEscenarios(), 0);
        EXPECT_TRUE(otra.lista.escenarios.empty());
    }
}

}  // namespace

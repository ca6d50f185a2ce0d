// The world's run-time cables: fresh keys, lookups and removal by key, their save block, and the
// walk of a segment over the cells of a scene's contact grid that collects the bichos along it.
#include <string>
#include <tuple>

#include "Juego/Mapa/RejillaColision.h"
#include "MundoExplosionesPrueba.h"
#include "comun/GrabaEnMemoria.h"

namespace {

using CablesDinamicos = PruebaExplosiones;

std::vector<int32_t> Claves(Mundo& m)
{
    std::vector<int32_t> v;
    for (int32_t i = 0; i < m.Efectos().GetCablesDinamicos().GetCuenta(); ++i)
        v.push_back(EfectosEspia::C(m.Efectos().GetCablesDinamicos()[i].get())->clave);
    return v;
}

TEST_F(CablesDinamicos, KeysAreOneMoreThanTheLargestAndRemovalKeepsTheOrder)
{
    CableDinamico* primero = mundo->CreaCableDinamico();
    ASSERT_NE(primero, nullptr);
    EXPECT_EQ(EfectosEspia::C(primero)->clave, 0) << "the first cable of a mission";
    CableDinamico* segundo = mundo->CreaCableDinamico();
    EfectosEspia::C(segundo)->clave = 3;
    EXPECT_EQ(EfectosEspia::C(mundo->CreaCableDinamico())->clave, 4);
    CableDinamico* otroTres = mundo->CreaCableDinamico();
    EfectosEspia::C(otroTres)->clave = 3;
    mundo->CreaCableDinamico();  // 5
    EXPECT_EQ(Claves(*mundo), (std::vector<int32_t>{0, 3, 4, 3, 5}));
    EXPECT_EQ(mundo->BuscaCableDinamico(3), segundo) << "the first with the key";
    EXPECT_EQ(mundo->BuscaCableDinamico(9), nullptr);

    mundo->QuitaCablesDinamicos(3);
    EXPECT_EQ(efectos.destruidos, (std::vector<int32_t>{3, 3}));
    EXPECT_EQ(Claves(*mundo), (std::vector<int32_t>{0, 4, 5}));
    EXPECT_EQ(mundo->BuscaCableDinamico(3), nullptr);

    // Growing past the first eight slots keeps every cable.
    for (int i = 0; i < 10; ++i) mundo->CreaCableDinamico();
    EXPECT_EQ(mundo->Efectos().GetCablesDinamicos().GetCuenta(), 13);
    EXPECT_EQ(Claves(*mundo).back(), 15);

    // The teardown releases every cable.
    efectos.destruidos.clear();
    mundo->LiberaContenido();
    EXPECT_EQ(efectos.destruidos.size(), 13u);
    EXPECT_EQ(mundo->Efectos().GetCablesDinamicos().GetCuenta(), 0);

    efectos.hayCables = false;
    EXPECT_EQ(mundo->CreaCableDinamico(), nullptr) << "without the cable class nothing is made";
}

TEST_F(CablesDinamicos, TheSavedArrayLoadsBackAndTruncatedBlocksAreRefused)
{
    for (int i = 0; i < 3; ++i) EfectosEspia::C(mundo->CreaCableDinamico())->dato = 10 * i;
    auto graba = [](Mundo& m) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return !m.GrabaCargaCablesDinamicos(d, f); });
    };
    auto carga = [](Mundo& m, const std::vector<uint8_t>& b) {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return !m.GrabaCargaCablesDinamicos(d, f); }, b);
    };
    const std::vector<uint8_t> bytes = graba(*mundo);
    {
        Mundo otro;
        ASSERT_EQ(carga(otro, bytes), 0);
        EXPECT_EQ(Claves(otro), (std::vector<int32_t>{0, 1, 2}));
        EXPECT_EQ(EfectosEspia::C(otro.BuscaCableDinamico(2))->dato, 20);
        EXPECT_EQ(graba(otro), bytes);
    }
    for (size_t n = 0; n < bytes.size(); ++n) {
        Mundo corto;
        EXPECT_EQ(carga(corto, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n))), 1) << n;
    }
    efectos.hayCables = false;
    Mundo sinCables;
    EXPECT_EQ(carga(sinCables, bytes), 1) << "a cable that cannot be made fails the load";
    EXPECT_EQ(sinCables.Efectos().GetCablesDinamicos().GetCuenta(), 0);
}

// The contact grid of the scene (0..300 x 0..100) has cells of 64: five columns, two rows.
class SegmentoRejilla : public PruebaExplosiones {
protected:
    SegmentoRejilla()
    {
        PonEscena(0);
        GeometriaEscenario* g = mundo->GetGeometriaEscenario(0);
        PonPropio(g->rejillaColision, CreaRejillaColision(0, 0, 300, 100), &LiberaRejillaColision);
        rejilla = g->rejillaColision.get();
        for (const auto& [nombre, x, y] :
             {std::tuple{"A", 30.0f, 30.0f}, std::tuple{"B", 100.0f, 30.0f}, std::tuple{"C", 160.0f, 30.0f},
              std::tuple{"D", 30.0f, 90.0f}, std::tuple{"E", 280.0f, 90.0f}}) {
            Bicho* b = NuevoBicho(x, y, 10, false);
            b->SetNombre(nombre);
            rejilla->AnadeBicho(b);
        }
    }
    std::string Recoge(Vector3D desde, Vector3D hasta, int32_t escena = 0)
    {
        CLista<Bicho*> fuera;
        mundo->AvanzaMarcaVisita();
        mundo->RecogeBichosEnSegmento(desde, hasta, escena, fuera);
        std::string s;
        for (NodoAnillo* n = fuera.GetPrimero(); n != fuera.GetCabeza(); n = n->siguiente)
            s += CLista<Bicho*>::Valor(n)->GetNombre();
        fuera.Vacia();
        return s;
    }
    RejillaColision* rejilla = nullptr;
};

TEST_F(SegmentoRejilla, TheBichosOfTheCrossedCellsAreCollectedOnce)
{
    ASSERT_EQ(rejilla->GetNumColumnas(), 5);
    ASSERT_EQ(rejilla->GetNumFilas(), 2);
    // B is listed in a second cell too.
    Bicho* b = bichos[1].get();
    b->PonPosicion({140, 40, 0});
    rejilla->AnadeBicho(b);
    const struct {
        const char* caso;
        Vector3D desde, hasta;
        const char* esperados;
    } casos[] = {
        {"along the lower row", {10, 30, 0}, {170, 30, 0}, "ABC"},
        {"backwards (a cell lists its newest first)", {170, 30, 0}, {10, 30, 0}, "BCA"},
        {"a point", {10, 30, 0}, {10, 30, 0}, "A"},
        {"diagonal up and right", {10, 10, 0}, {290, 95, 0}, "ABCE"},
        {"up the first column", {10, 10, 0}, {10, 95, 0}, "AD"},
        {"entering through the left border", {-40, 30, 0}, {100, 30, 0}, "AB"},
        {"entering through the lower border", {100, -50, 0}, {100, 30, 0}, "B"},
        {"crossing the upper left corner", {-30, 60, 0}, {30, 120, 0}, "D"},
        {"entirely outside", {-50, -50, 0}, {-10, -80, 0}, ""},
        {"beside the grid, never entering it", {-50, 10, 0}, {-10, 90, 0}, ""},
        {"a scene that does not exist", {10, 30, 0}, {170, 30, 0}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(Recoge(c.desde, c.hasta, std::string(c.caso).rfind("a scene", 0) == 0 ? 7 : 0), c.esperados);
    }
}

TEST_F(SegmentoRejilla, MarkedBichosAndAWalkedListAreLeftAlone)
{
    CLista<Bicho*> fuera;
    mundo->AvanzaMarcaVisita();
    mundo->MarcaVisitaBicho(bichos[1].get());
    mundo->RecogeBichosEnSegmento({10, 30, 0}, {170, 30, 0}, 0, fuera);
    EXPECT_EQ(fuera.GetCuenta(), 2) << "B already carried the stamp";
    fuera.Vacia();
    mundo->AvanzaMarcaVisita();
    CIteradorLista<Bicho*> it;
    it.Inicia(&fuera, true);
    mundo->RecogeBichosEnSegmento({10, 30, 0}, {170, 30, 0}, 0, fuera);
    it.Termina();
    EXPECT_EQ(fuera.GetCuenta(), 0);
    EXPECT_TRUE(mundo->IsBichoVisitado(bichos[0].get())) << "marked even when the list cannot take it";
}

}  // namespace

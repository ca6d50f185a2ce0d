// The world's own answers to what lies in an area ahead of an observer, on the demo building: a
// facade is gathered when its base meets the wedge ahead within the area's size, and its record
// tells where the observer would get onto it (at its foot; over its top only by a fence, which the
// demo's facades do not carry). The wire fences' half answers nothing yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DatosPublicadosMapa.h"
#include "Juego/Mapa/DatosValla.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/DireccionesLaterales.h"
#include "base/CLista.h"
#include "comun/EscenaDemo.h"

namespace {

using escena_demo::EscenaDemo;

// Headings as binary angles: the heading's direction is (cos, sin), y running down the map.
constexpr uint32_t kNorte = 0xC0000000u, kSur = 0x40000000u, kEste = 0u;

std::vector<int32_t> Ids(CListaPropia<ContactoArea>& lista)
{
    std::vector<int32_t> ids;
    for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente)
        ids.push_back(static_cast<const DescripcionFachada*>(CListaPropia<ContactoArea>::Valor(n)->objeto)->id);
    return ids;
}

TEST(FachadasEnAreaDemo, UnaFachadaDelanteSeRecogeConDondeSeLlegaASuPie)
{
    EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    ASSERT_EQ(m.GetConsultasArea(), &GetConsultasAreaMundo()) << "every world starts with its own answers";
    const int32_t exterior = m.GetNumEscenario("EXTERIOR"), interior = m.GetNumEscenario("INTERIOR");
    ASSERT_GE(exterior, 0);
    ASSERT_GE(interior, 0);
    // The building's south wall (facade 3) runs along y = 1770 from x 1920 to 1750, with a low
    // part from x 1820 to 1850; its north wall (facade 1) lies 120 farther.
    const struct {
        const char* caso;
        int32_t escenario;
        float x, y;
        uint32_t angulo;
        float tamano;
        std::vector<int32_t> fachadas;
    } casos[] = {
        {"south of the south wall, facing it", exterior, 1880, 1830, kNorte, 100, {3}},
        {"the same with a larger area: the other walls as well", exterior, 1880, 1830, kNorte, 250, {1, 2, 3, 4}},
        {"facing away", exterior, 1880, 1830, kSur, 100, {}},
        {"facing along the wall, beyond its end", exterior, 1960, 1830, kEste, 100, {}},
        {"too far for the area", exterior, 1880, 2000, kNorte, 100, {}},
        {"in another scenario", interior, 60, 60, kNorte, 100, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        PoligonoMapa* suelo = m.GetGeometriaEscenario(c.escenario)->GetPoligonoEnPunto(c.x, c.y);
        ASSERT_NE(suelo, nullptr);
        const PosMundo donde{c.x, c.y, suelo->GetAlturaEn(c.x, c.y), suelo};
        CListaPropia<ContactoArea> fuera;
        m.RecogeFachadasEnArea(fuera, donde, c.angulo, c.tamano);
        EXPECT_EQ(Ids(fuera), c.fachadas);
        // Each record: the facade, no way over its top (no fence stands on it), and its foot by its
        // base, on the floor; straight ahead, where the observer's projection meets the base.
        for (NodoAnillo* n = fuera.GetPrimero(); n != fuera.GetCabeza(); n = n->siguiente) {
            const ContactoArea& r = *CListaPropia<ContactoArea>::Valor(n);
            const auto* f = static_cast<const DescripcionFachada*>(r.objeto);
            SCOPED_TRACE(f->id);
            EXPECT_EQ(r.valido1, 0);
            EXPECT_EQ(r.punto1.poligono, nullptr);
            ASSERT_EQ(r.valido2, 1);
            ASSERT_NE(r.punto2.poligono, nullptr);
            EXPECT_EQ(r.punto2.poligono->geometria, m.GetGeometriaEscenario(exterior));
            EXPECT_FLOAT_EQ(r.punto2.z, r.punto2.poligono->GetAlturaEn(r.punto2.x, r.punto2.y));
            float a[3], b[3];
            f->GetBase3d(a, b);
            const float ex = b[0] - a[0], ey = b[1] - a[1];
            const float t =
                std::clamp(((r.punto2.x - a[0]) * ex + (r.punto2.y - a[1]) * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
            EXPECT_LE(std::hypot(r.punto2.x - (a[0] + t * ex), r.punto2.y - (a[1] + t * ey)), 13.0f);
            if (f->id == 3) EXPECT_NEAR(r.punto2.x, c.x, 1.0f);
        }
        fuera.VaciaBorrando();
    }
}

// A fence standing on a facade's top gives the way over it: the point beyond the fence, on the
// far side from the observer, the first reach away from its line (or short of it where the floor
// ends), on the floor there. The demo's facades carry no fence: one of its wire fences is put on the
// south wall's top.
TEST(FachadasEnAreaDemo, UnaVallaEnLoAltoDaElPuntoPorArriba)
{
    EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    const int32_t exterior = m.GetNumEscenario("EXTERIOR");
    ASSERT_GE(exterior, 0);
    Bicho* valla = nullptr;
    for (Bicho* b : m.Gestores().GetEscenarios()->GetEscenario(exterior)->vallas)
        if (const DatosValla* d = GetDatosValla(b); d != nullptr && d->poligonoValla != nullptr) valla = b;
    ASSERT_NE(valla, nullptr);
    const DatosValla& datos = *GetDatosValla(valla);
    DescripcionFachada* sur = nullptr;
    CLista<DescripcionFachada*>& fachadas = m.ObjetosEscena().GetDescripcionesFachada();
    for (NodoAnillo* n = fachadas.GetPrimero(); n != fachadas.GetCabeza(); n = n->siguiente)
        if (CLista<DescripcionFachada*>::Valor(n)->id == 3) sur = CLista<DescripcionFachada*>::Valor(n);
    ASSERT_NE(sur, nullptr);
    sur->elementos.push_back({1, ELEMENTO_VALLA, valla, nullptr});
    const float x = 1880, y = 1830;
    PoligonoMapa* suelo = m.GetGeometriaEscenario(exterior)->GetPoligonoEnPunto(x, y);
    ASSERT_NE(suelo, nullptr);
    const PosMundo donde{x, y, 0, suelo};
    const DireccionesLaterales d = CalculaDireccionesLaterales({x, y}, kNorte);
    for (const float alcance : {12.0f, 30.0f}) {
        SCOPED_TRACE(alcance);
        ContactoArea r;
        GetConsultasAreaMundo().ContactoFachada(donde, d, sur, alcance, 12.0f, r);
        EXPECT_EQ(r.objeto, sur);
        EXPECT_EQ(r.valido2, 1);
        ASSERT_EQ(r.valido1, 1);
        ASSERT_NE(r.punto1.poligono, nullptr);
        EXPECT_FLOAT_EQ(r.punto1.z, r.punto1.poligono->GetAlturaEn(r.punto1.x, r.punto1.y));
        // Its side of the fence's line and its distance from it.
        const float ex = datos.posFin.x - datos.posIni.x, ey = datos.posFin.y - datos.posIni.y;
        const float largo = std::hypot(ex, ey);
        auto lado = [&](float px, float py) {
            return (ex * (py - datos.posIni.y) - ey * (px - datos.posIni.x)) / largo;
        };
        EXPECT_LT(lado(r.punto1.x, r.punto1.y) * lado(x, y), 0.0f) << "beyond the fence";
        EXPECT_LE(std::fabs(lado(r.punto1.x, r.punto1.y)), alcance + 1e-3f);
        EXPECT_GT(std::fabs(lado(r.punto1.x, r.punto1.y)), 0.0f);
    }
    sur->elementos.pop_back();
}

TEST(FachadasEnAreaDemo, LasVallasNoSeRecogenYLasMarcasDeLasFachadasSeBorran)
{
    EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    const int32_t exterior = m.GetNumEscenario("EXTERIOR");
    ASSERT_GE(exterior, 0);
    // The demo's wire fences stand in the exterior's fence list; the area takes none of them.
    ASSERT_FALSE(m.Gestores().GetEscenarios()->GetEscenario(exterior)->vallas.empty());
    PoligonoMapa* suelo = m.GetGeometriaEscenario(exterior)->GetPoligonoEnPunto(2410, 1560);
    ASSERT_NE(suelo, nullptr);
    CListaPropia<ContactoArea> fuera;
    for (const uint32_t angulo : {kNorte, kSur, kEste})
        m.RecogeBichosEnArea(fuera, {2410, 1560, 0, suelo}, angulo, 200);
    EXPECT_TRUE(fuera.IsVacia());
    // When the walk stamp starts over, every facade's stamp is cleared.
    CLista<DescripcionFachada*>& fachadas = m.ObjetosEscena().GetDescripcionesFachada();
    for (NodoAnillo* n = fachadas.GetPrimero(); n != fachadas.GetCabeza(); n = n->siguiente)
        CLista<DescripcionFachada*>::Valor(n)->marca = 5;
    m.SetMarcaRecorrido(0xFFFFFFFFu);
    EXPECT_EQ(m.AvanzaMarcaRecorrido(), 1u);
    int32_t cuenta = 0;
    for (NodoAnillo* n = fachadas.GetPrimero(); n != fachadas.GetCabeza(); n = n->siguiente, ++cuenta)
        EXPECT_EQ(CLista<DescripcionFachada*>::Valor(n)->marca, 0);
    EXPECT_EQ(cuenta, 4);
}

// The running world's facade reader tells a fence on a facade's top which facade holds it, as the
// facade does once it is prepared; a bicho that is no fence is left alone.
TEST(FachadasEnAreaDemo, LaFachadaLeDiceASuVallaDondeEsta)
{
    EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    const int32_t exterior = m.GetNumEscenario("EXTERIOR");
    ASSERT_GE(exterior, 0);
    Bicho* valla = nullptr;
    for (Bicho* b : m.Gestores().GetEscenarios()->GetEscenario(exterior)->vallas)
        if (GetDatosValla(b) != nullptr && dynamic_cast<ComporValla*>(b->GetCompor()) != nullptr) valla = b;
    ASSERT_NE(valla, nullptr);
    auto* c = dynamic_cast<ComporValla*>(valla->GetCompor());
    CLista<DescripcionFachada*>& fachadas = m.ObjetosEscena().GetDescripcionesFachada();
    ASSERT_NE(fachadas.GetPrimero(), fachadas.GetCabeza());
    DescripcionFachada* sur = CLista<DescripcionFachada*>::Valor(fachadas.GetPrimero());
    EXPECT_EQ(c->fachada, nullptr) << "the demo's facades carry no fence";
    GetServiciosFachada().AvisaValla(valla, sur);
    EXPECT_EQ(c->fachada, sur);
    Bicho* soldado = m.BuscaBicho("Invasor1");
    ASSERT_NE(soldado, nullptr);
    GetServiciosFachada().AvisaValla(soldado, sur);
    GetServiciosFachada().AvisaValla(nullptr, sur);
    EXPECT_EQ(c->fachada, sur);
}

}  // namespace

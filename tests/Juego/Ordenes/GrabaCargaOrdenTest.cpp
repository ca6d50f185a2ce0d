// Orders of every parameter kind are saved and loaded back field by field through one routine; the
// saved form has the fields in their fixed order, and a damaged or cut save fails cleanly.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "Juego/Ordenes/GrabaCargaOrden.h"
#include "Juego/Mundo/MundoOrdenesFalso.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

using Bytes = std::vector<uint8_t>;

class GrabaCargaOrdenes : public ::testing::Test {
protected:
    PosMundo Pos(float x, int escena, int poligono) { return {x, x + 0.5f, -x, mundo.GetPoligono(escena, poligono)}; }

    Bytes Graba(Orden& orden, int32_t esperado = 0)
    {
        FlujoEscrituraMemoria w(8, 8);
        EXPECT_EQ(GrabaCargaOrden(GRABA, &w, &orden), esperado);
        uint32_t n = 0;
        const uint8_t* p = w.GetDatos(n);
        return p ? Bytes(p, p + n) : Bytes();
    }
    int32_t Carga(const Bytes& b, Orden& orden, uint32_t longitud, uint64_t* restantes = nullptr)
    {
        FlujoLecturaMemoria r;
        r.SetDatos(b.data(), longitud);
        const int32_t resultado = GrabaCargaOrden(CARGA, &r, &orden);
        if (restantes) *restantes = r.GetRestantes();
        return resultado;
    }

    MundoOrdenesFalso mundo;
};

int32_t Entero(const Bytes& b, size_t en)
{
    int32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | b[en + i];
    return v;
}
float Real32(const Bytes& b, size_t en)
{
    const int32_t v = Entero(b, en);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

// One order of each kind with every field set.
struct CasoKind {
    int32_t tipo;
    std::function<void(Orden&, MundoOrdenesFalso&, std::function<PosMundo(float, int, int)>)> llena;
};

TEST_F(GrabaCargaOrdenes, CadaTipoDeParametrosVuelveCampoACampo)
{
    const CasoKind casos[] = {
        {V_DEJA_DE_IR, [](Orden&, auto&, auto) {}},
        {V_VETE_A_PUNTO, [](Orden& o, auto&, auto pos) { o.Get<ParametrosPunto>()->pos = pos(3.5f, 1, 2); }},
        {V_ACUCHILLA, [](Orden& o, auto& m, auto) { o.Get<ParametrosBicho>()->bicho = m.GetBicho(1); }},
        {V_DISPARA_PISTOLA_A_DUMMY, [](Orden& o, auto& m, auto) { o.Get<ParametrosDummy>()->dummy = m.GetDummy(0); }},
        {V_AVANZA_SEGUN_PAD, [](Orden& o, auto&, auto) { o.Get<ParametrosDireccion>()->valor = -90; }},
        {V_SALTA_VALLA,
         [](Orden& o, auto& m, auto pos) {
             *o.Get<ParametrosValla>() = {m.GetBicho(2), 7, pos(1, 0, 1), 200, pos(2, 1, 0)};
         }},
        {V_CENTRA_VENTANA_DRAMATICA,
         [](Orden& o, auto&, auto) {
             *o.Get<ParametrosDosValores>() = {-1, 123456};
         }},
        {V_CONDUCE_SEGUN_TECLADO,
         [](Orden& o, auto&, auto) {
             for (int i = 0; i < 8; ++i) o.Get<ParametrosTeclas>()->teclas[i] = static_cast<uint8_t>(i * 31 + 1);
         }},
        {V_PEGATE_A_PARED,
         [](Orden& o, auto& m, auto pos) {
             *o.Get<ParametrosPared>() = {m.GetTramo_(1, 1, 2), pos(4, 1, 1)};
         }},
        {V_TREPA_PARED,
         [](Orden& o, auto& m, auto pos) {
             *o.Get<ParametrosFachada>() = {m.GetFachada(1), pos(5, 0, 0), pos(6, 0, 2)};
         }},
        {V_TREPA_PARED_CON_CABLE,
         [](Orden& o, auto& m, auto pos) {
             *o.Get<ParametrosFachadaCable>() = {pos(7, 1, 0), pos(8, 1, 2), m.GetFachada(0), m.GetCable(0)};
         }},
        {V_TREPA_PARED_CON_VALLA,
         [](Orden& o, auto& m, auto pos) {
             *o.Get<ParametrosFachadaValla>() = {pos(9, 0, 1), pos(10, 0, 2), m.GetFachada(1), m.GetBicho(2)};
         }},
        {V_ESCALA_MURO,
         [](Orden& o, auto&, auto pos) {
             *o.Get<ParametrosDosPuntos>() = {pos(11, 1, 1), pos(12, 0, 0)};
         }},
        {V_SUELTA_BICHO_DESDE_JUEGO,
         [](Orden& o, auto& m, auto) {
             *o.Get<ParametrosSoltarObjeto>() = {m.GetBicho(0), m.GetBicho(3)};
         }},
        {V_PASA_OBJETO,
         [](Orden& o, auto& m, auto) {
             *o.Get<ParametrosPasarObjeto>() = {m.GetBicho(1), m.GetBicho(0), m.GetBicho(3), 4, 2, 1};
         }},
        {V_COLOCA_OBJETO,
         [](Orden& o, auto& m, auto) {
             *o.Get<ParametrosColocarObjeto>() = {m.GetBicho(0), m.GetBicho(3), 3, 5, 9};
         }},
        {V_MUEVETE_POR_PARED,
         [](Orden& o, auto& m, auto pos) {
             *o.Get<ParametrosMoverFachada>() = {m.GetFachada(0), pos(13, 1, 2)};
         }},
        {V_PREGUNTA_A_BICHO, [](Orden& o, auto&, auto) { o.Get<ParametrosPregunta>()->valor = 17; }},
        {V_NARCOTIZA_DESDE_INVENTARIO,
         [](Orden& o, auto& m, auto) {
             *o.Get<ParametrosDosBichos>() = {m.GetBicho(3), m.GetBicho(1)};
         }},
        {V_DUPLICA_EL_OBJETO, [](Orden&, auto&, auto) {}},
        {V_CARGA_EXPLOSIVO_EN_TRAMPA_CABLE,
         [](Orden& o, auto& m, auto pos) {
             *o.Get<ParametrosTrampa>() = {m.GetBicho(3), m.GetBicho(1), pos(14, 0, 1)};
         }},
        {V_LANZA_EVENTO, [](Orden& o, auto&, auto) { o.Get<ParametrosEvento>()->valor = 0x45564E54; }},
    };
    std::vector<bool> kindVisto(NUM_TIPOS_PARAMETROS, false);
    for (const CasoKind& c : casos) {
        SCOPED_TRACE(TablaTiposOrden[c.tipo].nombre);
        Orden guardada;
        ASSERT_TRUE(guardada.SetTipo(c.tipo));
        guardada.correr = 1;
        guardada.jugador = 3;
        c.llena(guardada, mundo, [&](float x, int e, int p) { return Pos(x, e, p); });
        kindVisto[guardada.GetTipoParametros()] = true;
        GrabadorOrden grabador = nullptr;
        GetGrabadorOrden(c.tipo, &grabador);
        ASSERT_EQ(grabador, &GrabaCargaOrden);
        const Bytes b = Graba(guardada);
        EXPECT_EQ(Entero(b, 0), c.tipo) << "the type comes first";
        EXPECT_EQ(Entero(b, b.size() - 4), 1) << "the run flag comes last";

        Orden cargada;  // nothing set beforehand: the type read selects the layout
        uint64_t restantes = 1;
        ASSERT_EQ(Carga(b, cargada, static_cast<uint32_t>(b.size()), &restantes), 0);
        EXPECT_EQ(restantes, 0u) << "a load reads exactly what the save wrote";
        EXPECT_EQ(cargada.tipo, c.tipo);
        EXPECT_EQ(cargada.correr, 1);
        EXPECT_EQ(cargada.jugador, 0) << "the player word is not saved";
        if (c.tipo == V_DUPLICA_EL_OBJETO) {
            EXPECT_EQ(b.size(), 8u) << "a backpack cell is not saved";
            EXPECT_EQ(cargada.Get<ParametrosCasillaMochila>()->celda, nullptr);
        } else {
            EXPECT_TRUE(cargada.parametros == guardada.parametros);
        }
        for (uint32_t corte = 0; corte < b.size(); ++corte) {
            Orden cortada;
            EXPECT_NE(Carga(b, cortada, corte), 0) << "cut at " << corte;
        }
    }
    for (int32_t kind = 0; kind < NUM_TIPOS_PARAMETROS; ++kind)
        EXPECT_EQ(kindVisto[kind], kind != PARAM_TRES_VALORES) << "kind " << kind;
}

TEST_F(GrabaCargaOrdenes, FormasGuardadas)
{
    // A kind-0 order carries its flag word twice: 12 bytes.
    Orden dejaDeIr;
    dejaDeIr.SetTipo(V_DEJA_DE_IR);
    dejaDeIr.correr = 1;
    EXPECT_EQ(Graba(dejaDeIr), (Bytes{21, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));

    Orden duplica;
    duplica.SetTipo(V_DUPLICA_EL_OBJETO);
    EXPECT_EQ(Graba(duplica), (Bytes{58, 0, 0, 0, 0, 0, 0, 0}));

    // The type, x, y, z, the polygon (index in its scene, then the scene), the flag word.
    Orden vete;
    vete.SetTipo(V_VETE_A_PUNTO);
    vete.Get<ParametrosPunto>()->pos = Pos(2.0f, 1, 2);
    const Bytes b = Graba(vete);
    ASSERT_EQ(b.size(), 28u);
    EXPECT_EQ(Entero(b, 0), V_VETE_A_PUNTO);
    EXPECT_EQ(Real32(b, 4), 2.0f);
    EXPECT_EQ(Real32(b, 8), 2.5f);
    EXPECT_EQ(Real32(b, 12), -2.0f);
    EXPECT_EQ(Entero(b, 16), 2);
    EXPECT_EQ(Entero(b, 20), 1);
    EXPECT_EQ(Entero(b, 24), 0);

    // A facade move saves its position before its facade.
    Orden mueve;
    mueve.SetTipo(V_MUEVETE_POR_PARED);
    *mueve.Get<ParametrosMoverFachada>() = {mundo.GetFachada(1), Pos(1.0f, 0, 1)};
    const Bytes m = Graba(mueve);
    ASSERT_EQ(m.size(), 32u);
    EXPECT_EQ(Real32(m, 4), 1.0f);
    EXPECT_EQ(Entero(m, 16), 1);
    EXPECT_EQ(Entero(m, 24), 41) << "the facade's key after the position";
}

TEST_F(GrabaCargaOrdenes, UnTipoFueraDeLaTablaNoSeGrabaNiSeCarga)
{
    for (int32_t tipo : {-1, NUM_TIPOS_ORDEN, INT32_MIN}) {
        SCOPED_TRACE(tipo);
        GrabadorOrden grabador = &GrabaCargaOrden;
        GetGrabadorOrden(tipo, &grabador);
        EXPECT_EQ(grabador, nullptr);
        Orden orden;
        orden.tipo = tipo;
        EXPECT_TRUE(Graba(orden, 1).empty()) << "nothing written";

        Bytes b(12, 0);
        for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(static_cast<uint32_t>(tipo) >> (8 * i));
        Orden cargada;
        cargada.SetTipo(V_ACUCHILLA);
        cargada.Get<ParametrosBicho>()->bicho = mundo.GetBicho(0);
        uint64_t restantes = 0;
        EXPECT_EQ(Carga(b, cargada, 12, &restantes), 1);
        EXPECT_EQ(restantes, 8u) << "only the type was read";
        EXPECT_EQ(cargada.tipo, V_ACUCHILLA) << "the record is left as it was";
        EXPECT_EQ(cargada.Get<ParametrosBicho>()->bicho, mundo.GetBicho(0));
    }
    // A record whose block is not of its type's kind is refused too.
    Orden mal;
    mal.tipo = V_VETE_A_PUNTO;
    EXPECT_TRUE(Graba(mal, 1).empty());
}

TEST_F(GrabaCargaOrdenes, ReferenciasQueNoSeEncuentranAlCargar)
{
    // A bicho that is no longer there loads as null, and the rest of the order still loads.
    Orden suelta;
    suelta.SetTipo(V_SUELTA_BICHO_DESDE_JUEGO);
    *suelta.Get<ParametrosSoltarObjeto>() = {mundo.GetBicho(0), mundo.GetBicho(3)};
    suelta.correr = 1;
    const Bytes b = Graba(suelta);
    mundo.bichos[0].nombre = "Desaparecido";
    Orden cargada;
    ASSERT_EQ(Carga(b, cargada, static_cast<uint32_t>(b.size())), 0);
    EXPECT_EQ(cargada.Get<ParametrosSoltarObjeto>()->portador, nullptr);
    EXPECT_EQ(cargada.Get<ParametrosSoltarObjeto>()->objeto, mundo.GetBicho(3));
    EXPECT_EQ(cargada.correr, 1);

    // A facade whose key is not found fails the order and stops right after that field.
    Orden trepa;
    trepa.SetTipo(V_TREPA_PARED);
    *trepa.Get<ParametrosFachada>() = {mundo.GetFachada(0), Pos(1, 0, 0), Pos(2, 0, 1)};
    const Bytes t = Graba(trepa);
    mundo.fachadas[0].clave = 99;
    uint64_t restantes = 0;
    Orden fallida;
    EXPECT_EQ(Carga(t, fallida, static_cast<uint32_t>(t.size()), &restantes), 1);
    EXPECT_EQ(restantes, t.size() - 8) << "the type and the key were read, nothing more";
}

}  // namespace

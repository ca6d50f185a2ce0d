// Graphic objects: ownership of their parts, the per-frame protocol (projection, preparation once
// per view and frame, drawing with occlusion masks), the lighting mode and the cached kind.
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"

#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/ObjetosPrueba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using prueba::ParteRegistro;

struct Objeto : ::testing::Test {
    void SetUp() override { objeto.Inicializa(); }
    ParteRegistro* Parte(const std::string& nombre, int32_t tipo = 0)
    {
        return new ParteRegistro(&registro, nombre, tipo);
    }
    std::vector<std::string> registro;
    GEObjetoGrafico objeto;
    GETransformacion t = prueba::CamaraSimple();
    ContextoVista contexto{0, 0, &t};
    EscalaVista escala{0, 1.0f, 1.0f};
    OrigenVista origen{};
};

TEST_F(Objeto, LasPartesSonDelObjeto)
{
    const int32_t antes = ParteRegistro::vivas;
    ASSERT_EQ(objeto.SetNumPartes(3), 0);
    ParteRegistro* a = Parte("a");
    ParteRegistro* b = Parte("b");
    ASSERT_EQ(objeto.SetParte(a, 0), 0);
    // Replacing deletes the previous part.
    ASSERT_EQ(objeto.SetParte(b, 0), 0);
    EXPECT_EQ(ParteRegistro::vivas, antes + 1);
    // Taking a part out hands it back; putting it elsewhere moves it without deleting it.
    EXPECT_EQ(objeto.SacaParte(0), b);
    EXPECT_EQ(objeto.GetParte(0), nullptr);
    ASSERT_EQ(objeto.SetParte(b, 2), 0);
    EXPECT_EQ(ParteRegistro::vivas, antes + 1);
    EXPECT_EQ(objeto.SacaParte(7), nullptr);
    // No slot 3: refused, the part stays the caller's.
    ParteRegistro* c = Parte("c");
    EXPECT_EQ(objeto.SetParte(c, 3), 1);
    delete c;
    // A new count deletes every part; releasing and destroying delete the rest.
    ASSERT_EQ(objeto.SetNumPartes(2), 0);
    EXPECT_EQ(ParteRegistro::vivas, antes);
    {
        GEObjetoGrafico otro;
        otro.Inicializa();
        otro.SetNumPartes(1);
        otro.SetParte(Parte("d"), 0);
        EXPECT_EQ(ParteRegistro::vivas, antes + 1);
    }
    EXPECT_EQ(ParteRegistro::vivas, antes);
    objeto.SetParte(Parte("e"), 1);
    objeto.Libera();
    EXPECT_EQ(ParteRegistro::vivas, antes);
    EXPECT_EQ(objeto.flags, 0u);
}

TEST_F(Objeto, InicializaConservaPosicionYReferencia)
{
    objeto.posicionReferencia[0] = 4.0f;
    objeto.angulo = 77;
    objeto.parametros[0] = 9;
    objeto.parametros[3] = 9;
    objeto.GetReferencia().SetPunto(1, 1);
    objeto.capa = 2;
    objeto.parteExcluida = 0;
    objeto.colorMarca = 3;
    objeto.SetNumPartes(1);
    ASSERT_EQ(objeto.ProyectaEnVista(0, contexto, nullptr), 0);
    ASSERT_EQ(objeto.Inicializa(), 0);
    EXPECT_EQ(objeto.flags, 1u);
    EXPECT_EQ(objeto.posicionReferencia[0], 4.0f);
    EXPECT_EQ(objeto.angulo, 77);
    EXPECT_EQ(objeto.parametros[0], 9u);
    EXPECT_EQ(objeto.parametros[3], 0u);
    EXPECT_EQ(objeto.GetReferencia().GetTipo(), 1u);
    EXPECT_EQ(objeto.capa, 5);
    EXPECT_EQ(objeto.parteExcluida, -1);
    EXPECT_EQ(objeto.colorMarca, 0xFFFF);
    EXPECT_EQ(objeto.GetNumPartes(), 0u);
    EXPECT_EQ(objeto.GetVista(0), nullptr);
    EXPECT_EQ(objeto.vistasVisibles, 0u);
    // The vertical offset: 0 with its flag set counts as -11.
    EXPECT_EQ(objeto.GetDesplazamientoVertical(), 0);
    objeto.conDesplazamientoVertical = 1;
    EXPECT_EQ(objeto.GetDesplazamientoVertical(), -11);
    objeto.desplazamientoVertical = 4;
    EXPECT_EQ(objeto.GetDesplazamientoVertical(), 4);
}

TEST_F(Objeto, ProyectaSoloLoQueSolapaLaVista)
{
    // A cylinder of radius 2 at x = 10: screen columns 8 to 12.
    objeto.posicionReferencia[0] = 10.0f;
    objeto.GetReferencia().SetPunto(2.0f, 4.0f);
    const GERect tocaDerecha{0, -50, 8, 100};  // ends at x = 8
    EXPECT_EQ(objeto.ProyectaEnVista(3, contexto, &tocaDerecha), 1);
    EXPECT_EQ(objeto.vistasVisibles, 0u);
    const GERect solapa{0, -50, 9, 100};
    EXPECT_EQ(objeto.ProyectaEnVista(3, contexto, &solapa), 0);
    EXPECT_EQ(objeto.vistasVisibles, 1u << 3);
    ASSERT_NE(objeto.GetVista(3), nullptr);
    // The bit stays when the object later leaves the view.
    EXPECT_EQ(objeto.ProyectaEnVista(3, contexto, &tocaDerecha), 1);
    EXPECT_EQ(objeto.vistasVisibles, 1u << 3);
    // No size on the screen, no reference, no such view: never visible.
    objeto.GetReferencia().SetPunto(0.0f, 0.0f);
    EXPECT_EQ(objeto.ProyectaEnVista(0, contexto, nullptr), 1);
    objeto.GetReferencia().Libera();
    EXPECT_EQ(objeto.ProyectaEnVista(0, contexto, nullptr), 1);
    EXPECT_EQ(objeto.ProyectaEnVista(8, contexto, nullptr), 1);
}

TEST_F(Objeto, RectanguloDeLasPartes)
{
    GERect r;
    EXPECT_FALSE(objeto.GetRectPartes(r, 0));
    EXPECT_EQ(r.x, 2147483647);
    EXPECT_EQ(r.ancho, -2147483647 - 1);
    objeto.SetNumPartes(4);
    ParteRegistro* a = Parte("a");
    ParteRegistro* b = Parte("b");
    ParteRegistro* sinAncho = Parte("c");
    a->rectVista[1] = {10, 20, 5, 5};
    b->rectVista[1] = {0, 22, 3, 10};
    sinAncho->rectVista[1] = {-100, -100, 0, 500};
    objeto.SetParte(a, 0);
    objeto.SetParte(sinAncho, 1);
    objeto.SetParte(b, 3);
    ASSERT_TRUE(objeto.GetRectPartes(r, 1));
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 20);
    EXPECT_EQ(r.ancho, 15);
    EXPECT_EQ(r.alto, 12);
}

TEST_F(Objeto, PreparaVistaUnaVezPorVistaYFrame)
{
    objeto.SetNumPartes(3);
    objeto.SetParte(Parte("a"), 0);
    objeto.SetParte(Parte("b"), 2);
    objeto.SetEstadoVistas(GEObjetoGrafico::VISTA_CAMBIADA);
    objeto.PreparaVista(0, contexto, escala, 7);
    objeto.PreparaVista(0, contexto, escala, 7);
    objeto.PreparaVista(1, contexto, escala, 7);
    objeto.PreparaVista(0, contexto, escala, 8);
    // Every part is told to refresh, slot order, once per view and frame.
    EXPECT_EQ(registro, (std::vector<std::string>{"a:C0r", "b:C0r", "a:C1r", "b:C1r", "a:C0r", "b:C0r"}));
    EXPECT_EQ(objeto.estadoVista[0], GEObjetoGrafico::VISTA_CAMBIADA_PREPARADA);
    EXPECT_EQ(objeto.estadoVista[2], GEObjetoGrafico::VISTA_CAMBIADA);
    EXPECT_EQ(objeto.vistasPreparadas, 1u);
}

TEST_F(Objeto, LaParteExcluidaSePreparaPeroNoSeCalculaNiSePinta)
{
    objeto.SetNumPartes(2);
    objeto.SetParte(Parte("a"), 0);
    objeto.SetParte(Parte("b"), 1);
    objeto.parteExcluida = 1;
    objeto.PreparaVista(0, contexto, escala, 1);
    prueba::LienzoPrueba lienzo(16, 16);
    objeto.PreparaPartes(lienzo.lienzo, 0, contexto, origen, 0, false);
    EXPECT_EQ(objeto.PintaPartes(lienzo.lienzo, 0, contexto, origen, nullptr), 2u);
    EXPECT_EQ(registro, (std::vector<std::string>{"a:C0r", "a:P0", "b:P0", "a:D0"}));
}

TEST(ObjetoIluminacion, ModoDeLasPartes)
{
    struct Caso {
        int32_t noche;
        uint8_t iluminado, sinIluminar;
        int32_t modo;
    };
    const Caso casos[] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {5, 0, 0, 2}, {-1, 7, 0, 3}, {1, 1, 1, 0}, {0, 1, 1, 0}};
    for (const Caso& c : casos) {
        GEObjetoGrafico o;
        o.Inicializa();
        o.noche = c.noche;
        o.iluminado = c.iluminado;
        o.sinIluminar = c.sinIluminar;
        o.SetNumPartes(1);
        auto* p = new ParteRegistro(nullptr, "p");
        o.SetParte(p, 0);
        GETransformacion t = prueba::CamaraSimple();
        o.PreparaVista(0, ContextoVista{0, 0, &t}, EscalaVista{}, 1);
        EXPECT_EQ(p->ultimaIluminacion, c.modo) << c.noche << " " << int(c.iluminado) << " " << int(c.sinIluminar);
    }
}

TEST_F(Objeto, PreparaPartesPasaModoYMarcaLoPreparado)
{
    objeto.SetNumPartes(2);
    ParteRegistro* a = Parte("a");
    ParteRegistro* b = Parte("b");
    objeto.SetParte(a, 0);
    objeto.SetParte(b, 1);
    objeto.parametros[2] = 33;
    objeto.palabraEscena = 44;
    prueba::LienzoPrueba lienzo(8, 8);
    // The low byte handed to SetModo is 1 only for an unchanged view with a shared cache.
    objeto.PreparaPartes(lienzo.lienzo, 0, contexto, origen, 0x1234, false);
    EXPECT_EQ(a->modoSetModo, 0x1200u);
    EXPECT_EQ(a->modoPrepara, 0x1234u);
    EXPECT_EQ(a->parametros[2], 33u);
    EXPECT_EQ(b->palabraEscena, 44u);
    EXPECT_FALSE(objeto.flags & GEObjetoGrafico::PREPARADO);
    objeto.cacheCompartida = 1;
    b->respuestaPrepara = true;
    objeto.PreparaPartes(lienzo.lienzo, 0, contexto, origen, 0x1234, false);
    EXPECT_EQ(a->modoSetModo, 0x1201u);
    EXPECT_TRUE(objeto.flags & GEObjetoGrafico::PREPARADO);
    objeto.estadoVista[0] = GEObjetoGrafico::VISTA_CAMBIADA;
    b->respuestaPrepara = false;
    objeto.PreparaPartes(lienzo.lienzo, 0, contexto, origen, 0x1234, false);
    EXPECT_EQ(a->modoSetModo, 0x1200u);
    EXPECT_FALSE(objeto.flags & GEObjetoGrafico::PREPARADO);
}

// An occluder that hands out numbered sub-masks and takes them back.
class OcluidorPrueba : public GEMascaraOclusion {
public:
    int32_t Prepara(const GERect&) override { return 0; }
    int32_t RellenaFila(int32_t, int32_t, int32_t, uint8_t*, int32_t) override { return 0; }
    int32_t RellenaFilaEscalada(int32_t, int32_t, int32_t, uint8_t*, float) override { return 0; }
    GEMascaraOclusion* CreaSubMascara(const GERect& r, int32_t base) override
    {
        rects.push_back(r);
        bases.push_back(base);
        return fallar ? nullptr : &sub;
    }
    void LiberaSubMascara(GEMascaraOclusion* m) override { devueltas.push_back(m); }
    std::vector<GERect> rects;
    std::vector<int32_t> bases;
    std::vector<GEMascaraOclusion*> devueltas;
    bool fallar = false;
    struct Sub : GEMascaraOclusion {
        int32_t Prepara(const GERect&) override { return 0; }
        int32_t RellenaFila(int32_t, int32_t, int32_t, uint8_t*, int32_t) override { return 0; }
        int32_t RellenaFilaEscalada(int32_t, int32_t, int32_t, uint8_t*, float) override { return 0; }
        GEMascaraOclusion* CreaSubMascara(const GERect&, int32_t) override { return nullptr; }
        void LiberaSubMascara(GEMascaraOclusion*) override {}
    } sub;
};

TEST_F(Objeto, PintaCadaParteConSuMascara)
{
    objeto.SetNumPartes(3);
    ParteRegistro* a = Parte("a");
    ParteRegistro* oculta = Parte("b");
    ParteRegistro* c = Parte("c");
    a->rectDado = {1, 2, 3, 4};
    c->rectDado = {5, 6, 7, 8};
    objeto.SetParte(a, 0);
    objeto.SetParte(oculta, 1);
    objeto.SetParte(c, 2);
    prueba::LienzoPrueba lienzo(8, 8);
    objeto.PreparaPartes(lienzo.lienzo, 0, contexto, origen, 0, false);
    oculta->Oculta();
    OcluidorPrueba ocluidor;
    registro.clear();
    EXPECT_EQ(objeto.PintaPartes(lienzo.lienzo, 0, contexto, origen, &ocluidor), 3u);
    EXPECT_EQ(registro, (std::vector<std::string>{"a:D0", "c:D0"}));
    ASSERT_EQ(ocluidor.rects.size(), 2u);
    EXPECT_EQ(ocluidor.rects[1].x, 5);
    EXPECT_EQ(ocluidor.rects[1].alto, 8);
    EXPECT_EQ(ocluidor.bases, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(a->mascaraRecibida, &ocluidor.sub);
    EXPECT_EQ(ocluidor.devueltas.size(), 2u);
    // Without a mask to be had, or without an occluder, the part is drawn without one.
    ocluidor.fallar = true;
    objeto.PintaPartes(lienzo.lienzo, 0, contexto, origen, &ocluidor);
    EXPECT_EQ(a->mascaraRecibida, nullptr);
    EXPECT_EQ(ocluidor.devueltas.size(), 2u);
}

TEST_F(Objeto, OperacionesSobreTodasLasPartes)
{
    objeto.SetNumPartes(4);
    ParteRegistro* a = Parte("a");
    ParteRegistro* b = Parte("b", 4);
    ParteRegistro* c = Parte("c", 9);
    objeto.SetParte(a, 0);
    objeto.SetParte(b, 2);
    objeto.SetParte(c, 3);
    // The first non-zero kind, kept once computed.
    EXPECT_EQ(objeto.GetTipoPartes(), 4);
    b->tipo = 0;
    EXPECT_EQ(objeto.GetTipoPartes(), 4);
    // The cache switches stop at the first part that refuses.
    b->respuestaCache = false;
    EXPECT_FALSE(objeto.SetCacheCompartidaPartes(10, 0));
    EXPECT_EQ(objeto.cacheCompartida, 1);
    EXPECT_FALSE(objeto.SetCachePorVistaPartes());
    EXPECT_EQ(objeto.cacheCompartida, 0);
    EXPECT_TRUE(objeto.SetCacheCompartidaBPartes(10, 0));
    objeto.InvalidaPartes();
    objeto.AvisaPartesA();
    objeto.AvisaPartesB();
    EXPECT_EQ(registro, (std::vector<std::string>{"a:S", "b:S", "a:V", "b:V", "a:I", "b:I", "c:I", "a:A", "b:A", "c:A",
                                                  "a:B", "b:B", "c:B"}));
}

}  // namespace

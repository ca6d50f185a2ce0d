// Particle systems: emission timing, one-shot endings, plane contacts, colour by age, the square
// drawing and the presets' figures.
#include "EngineGrafico/Efectos/AleatorioEfectos.h"
#include "EngineGrafico/Efectos/GEParteParticulas.h"
#include "EngineGrafico/Efectos/GEParticulasSprite.h"
#include "EngineGrafico/Efectos/GEPresetsParticulas.h"
#include "EngineGrafico/Efectos/GESistemaParticulas.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "EngineGrafico/Objetos3D/ObjetosPrueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A system of one emitter of n particles that all start at rest at the origin.
struct SistemaPrueba {
    GESistemaParticulas sistema;
    GEDescEmisor desc;
    SistemaPrueba(uint32_t n, uint32_t porEmision, int32_t periodo, uint16_t vida, bool unDisparo = false)
    {
        desc.numParticulas = n;
        desc.porEmision = porEmision;
        desc.periodo = periodo;
        desc.particula.vida = vida;
        sistema.Crea(1);
        sistema.SetDescripcion(0, &desc);
        if (unDisparo) sistema.flags |= GESistemaParticulas::UN_DISPARO;
        sistema.Enciende();
    }
    uint32_t Paso()
    {
        sistema.Actualiza();
        return sistema.CuentaVivas();
    }
};

TEST(ParticulasEmision, PeriodoUnoEsperaUnTickTrasLlenarElDepositoYRellenaLoQueMuere)
{
    SistemaPrueba s(4, 10, 1, 3);
    EXPECT_EQ(s.Paso(), 4u);  // the whole pool on the first tick
    EXPECT_EQ(s.Paso(), 4u);  // full: the pause starts
    EXPECT_EQ(s.sistema.GetEmisor(0)->cuentaAtras, 1);
    // Third tick: the pause ends but nothing is free, and the particles die of age afterwards.
    EXPECT_EQ(s.Paso(), 0u);
    EXPECT_EQ(s.Paso(), 4u);  // the pause ends and the pool fills again
}

TEST(ParticulasEmision, PeriodoMenosUnoLlenaUnaVezYUnDisparoTerminaAlMorirLaUltima)
{
    SistemaPrueba s(3, 3, -1, 2, true);
    EXPECT_EQ(s.Paso(), 3u);
    EXPECT_FALSE(s.sistema.IsTerminado());
    EXPECT_EQ(s.Paso(), 0u);
    EXPECT_TRUE(s.sistema.IsTerminado());
    EXPECT_FALSE(s.sistema.IsEncendido());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.Paso(), 0u);

    SistemaPrueba continuo(3, 3, -1, 2, false);
    EXPECT_EQ(continuo.Paso(), 3u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(continuo.Paso(), 0u);
    EXPECT_TRUE(continuo.sistema.IsEncendido());  // on, but never emitting again
    EXPECT_FALSE(continuo.sistema.IsTerminado());
}

TEST(ParticulasEmision, ApagaDejaVivirLasParticulasYDetieneLasMata)
{
    SistemaPrueba s(5, 5, 0, 4);
    s.Paso();
    s.sistema.Apaga();
    EXPECT_EQ(s.Paso(), 5u);
    EXPECT_FALSE(s.sistema.IsTerminado());
    s.Paso();
    EXPECT_EQ(s.Paso(), 0u);
    EXPECT_TRUE(s.sistema.IsTerminado());

    SistemaPrueba d(5, 5, 0, 4);
    d.Paso();
    d.sistema.Detiene();
    EXPECT_EQ(d.sistema.CuentaVivas(), 0u);
    EXPECT_TRUE(d.sistema.IsTerminado());
}

TEST(ParticulasEmision, VidaCeroMuereEnSuPrimerPasoSinDarLaVuelta)
{
    SistemaPrueba s(2, 2, 0, 0);
    s.desc.particula.flags = GEDescParticula::COLOR_LINEAL | GEDescParticula::COLOR_RAMPA | GEDescParticula::OPACIDAD;
    EXPECT_EQ(s.Paso(), 0u);
    EXPECT_EQ(s.sistema.GetEmisor(0)->particulas[0].vida, 0);
    // Colour by age of a particle whose description has no life divides by nothing.
    GEEmisorParticulas& e = *s.sistema.GetEmisor(0);
    e.particulas[0].estado = GEParticula::VIVA;
    RectCreciente r;
    e.CalculaVista(0, prueba::CamaraSimple(), r);
    EXPECT_FLOAT_EQ(e.particulas[0].escala, 1.0f);
}

TEST(ParticulasMovimiento, RadioYDispersionCeroEmpiezanEnElOrigenConLaMismaVelocidad)
{
    SistemaPrueba s(6, 6, 0, 10);
    s.desc.origen[0] = 5;
    s.desc.origen[1] = -2;
    s.desc.origen[2] = 7;
    s.desc.velocidad[0] = 1.5f;
    s.sistema.GetEmisor(0)->Emite(6);
    for (uint32_t i = 0; i < 6; ++i) {
        const GEParticula& p = s.sistema.GetEmisor(0)->particulas[i];
        EXPECT_EQ(p.posicion[0], 5.0f);
        EXPECT_EQ(p.posicion[1], -2.0f);
        EXPECT_EQ(p.posicion[2], 7.0f);
        EXPECT_EQ(p.velocidad[0], 1.5f);
        EXPECT_EQ(p.velocidad[2], 0.0f);
    }
    // A radius spreads them around the origin, within it.
    s.desc.radio = 4;
    s.sistema.Detiene();
    s.sistema.GetEmisor(0)->Emite(6);
    for (uint32_t i = 0; i < 6; ++i) {
        const GEParticula& p = s.sistema.GetEmisor(0)->particulas[i];
        EXPECT_LT(std::hypot(p.posicion[0] - 5.0f, p.posicion[1] + 2.0f), 4.0f);
    }
}

// A system's starts draw from the scenery's stream unless its owner, who saves the particles,
// gives it the saved effects' stream; emitters made after the choice take it too, and the other
// stream never moves.
TEST(ParticulasMovimiento, LasSalidasTomanLaCorrienteDeSuSistemaYNoMuevenLaOtra)
{
    struct Caso {
        FuenteAleatoria fuente;
        bool mueveGuardada;
    };
    for (const Caso& c : {Caso{nullptr, false}, Caso{&AleatorioDecorado, false}, Caso{&AleatorioEfectos, true}}) {
        SistemaPrueba s(6, 6, 0, 10);
        s.desc.radio = 4;
        s.desc.dispersion[0] = 1.0f;
        s.sistema.SetAleatorio(c.fuente);
        ASSERT_EQ(s.sistema.Crea(1), 0);
        s.sistema.SetDescripcion(0, &s.desc);
        const uint32_t antes = GetEstadoAleatorioEfectos();
        s.sistema.GetEmisor(0)->Emite(6);
        EXPECT_EQ(GetEstadoAleatorioEfectos() != antes, c.mueveGuardada) << c.mueveGuardada;
        EXPECT_EQ(s.sistema.GetAleatorio(), c.fuente != nullptr ? c.fuente : &AleatorioDecorado);
    }
}

TEST(ParticulasMovimiento, UnPlanoDeReboteReflejaUnaVezYLuegoSeAtraviesa)
{
    GEPlanoParticulas suelo;
    suelo.flags = GEPlanoParticulas::REBOTA;
    suelo.restitucion = 0.5f;
    SistemaPrueba s(1, 1, -1, 100);
    s.desc.origen[2] = 1.0f;
    s.desc.velocidad[2] = -3.0f;
    s.desc.particula.aceleracion[2] = -2.0f;
    s.sistema.SetPlano(true, &suelo);
    s.Paso();
    const GEParticula& p = s.sistema.GetEmisor(0)->particulas[0];
    // v = -5, z = -4 under the plane: mirrored to 4, velocity -5 - 1.5 x (-5) = 2.5.
    EXPECT_FLOAT_EQ(p.posicion[2], 4.0f);
    EXPECT_FLOAT_EQ(p.velocidad[2], 2.5f);
    EXPECT_FALSE(p.plano.has_value());
    for (int i = 0; i < 6; ++i) s.Paso();
    EXPECT_LT(p.posicion[2], -5.0f);
    EXPECT_TRUE(p.IsViva());

    GEPlanoParticulas mortal;
    mortal.flags = GEPlanoParticulas::MATA;
    SistemaPrueba m(1, 1, -1, 100);
    m.desc.velocidad[2] = -1.0f;
    m.sistema.SetPlano(true, &mortal);
    EXPECT_EQ(m.Paso(), 0u);
}

TEST(ParticulasAspecto, ColorOpacidadYEscalaSegunLaEdad)
{
    SistemaPrueba s(1, 1, -1, 4);
    GEDescParticula& d = s.desc.particula;
    d.flags = GEDescParticula::COLOR_LINEAL | GEDescParticula::OPACIDAD;
    d.colorInicial[0] = 200;
    d.colorFinal[0] = 0;
    d.colorInicial[1] = 100;
    d.colorFinal[1] = 252;
    d.opacidadInicial = 32;
    d.opacidadFinal = 0;
    d.escalaInicial = 1.0f;
    d.escalaFinal = 3.0f;
    s.Paso();
    s.Paso();  // 2 of 4 ticks left
    GEEmisorParticulas& e = *s.sistema.GetEmisor(0);
    RectCreciente r;
    e.CalculaVista(0, prueba::CamaraSimple(), r);
    const GEParticula& p = e.particulas[0];
    // red 0 - (0 - 200) x 2 / 4 = 100, green 252 - 152 x 2 / 4 = 176.
    EXPECT_EQ(p.color, (uint32_t(100 & 0xF8) << 8) | (uint32_t(176 & 0xFC) << 3));
    EXPECT_EQ(p.opacidad, 16);
    EXPECT_FLOAT_EQ(p.escala, 2.0f);

    // A ramp spread over the life, through a table.
    GEPaleta rampa;
    rampa.Crea(5, 1);
    rampa.conversor = nullptr;  // the colours below stay as written
    for (int32_t i = 0; i < 5; ++i) rampa.SetColorNivel(0, i, uint16_t(0x1000 + i));
    const uint32_t tabla[5] = {4, 3, 2, 1, 0};
    s.desc.rampa = &rampa;
    d.flags = GEDescParticula::COLOR_RAMPA;
    e.CalculaVista(0, prueba::CamaraSimple(), r);
    EXPECT_EQ(p.color, 0x1002u);  // (5 - 1) x 2 / 4 = 2
    d.tablaRampa = tabla;
    e.CalculaVista(0, prueba::CamaraSimple(), r);
    EXPECT_EQ(p.color, 0x1002u);
    d.periodoRampa = 3;
    e.CalculaVista(0, prueba::CamaraSimple(), r);
    EXPECT_EQ(p.color, 0x1002u);  // 2 % 3 = 2, table 2
    s.Paso();
    e.CalculaVista(0, prueba::CamaraSimple(), r);
    EXPECT_EQ(p.color, 0x1004u);  // 3 % 3 = 0, table 4
}

// Draws a system through its part on a 16 x 16 canvas at zoom z.
void Dibuja(GESistemaParticulas& sistema, prueba::LienzoPrueba& l, float zoom)
{
    GEParteParticulas parte;
    parte.Crea(&sistema);
    const GETransformacion t = prueba::CamaraSimple();
    ContextoVista contexto;
    contexto.transformacion = &t;
    EscalaVista escala;
    const float pos[3] = {0, 0, 0};
    parte.CalculaVista(0, contexto, pos, 0, escala, 0);
    OrigenVista origen;
    origen.zoom = zoom;
    parte.Pinta(l.lienzo, 0, contexto, origen, nullptr);
    parte.Libera();
}

TEST(ParticulasDibujo, CuadrosSolidosAditivosYMezcladosConTamanoMinimoDeUnPixel)
{
    SistemaPrueba s(3, 3, -1, 10);
    s.sistema.Actualiza();
    GEEmisorParticulas& e = *s.sistema.GetEmisor(0);
    // Three particles on screen at (2.5, 2.5), (10.5, 2.5) and (6.5, 12.5).
    const float puntos[3][3] = {{2.5f, -5.0f, 0.0f}, {10.5f, -5.0f, 0.0f}, {6.5f, -25.0f, 0.0f}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) e.particulas[i].posicion[k] = puntos[i][k];
    s.desc.particula.colorInicial[0] = s.desc.particula.colorFinal[0] = 0x80;
    struct Caso {
        uint8_t flags;
        uint8_t opacidad;
        uint16_t fondo;
        uint16_t esperado;
    } casos[] = {
        {GEDescParticula::COLOR_LINEAL, 32, 0x001F, 0x8000},
        {GEDescParticula::COLOR_LINEAL | GEDescParticula::ADITIVO, 32, 0x901F, 0xF81F},  // red saturates
        {GEDescParticula::COLOR_LINEAL | GEDescParticula::OPACIDAD, 16, 0x001F, 0x400F},
    };
    for (const Caso& c : casos) {
        prueba::LienzoPrueba l(16, 16);
        l.Llena(c.fondo);
        s.desc.particula.flags = c.flags;
        s.desc.particula.opacidadInicial = s.desc.particula.opacidadFinal = c.opacidad;
        Dibuja(s.sistema, l, 1.0f);
        // zoom x scale 1: half size 0.5 gives one pixel per particle, clipped to the particles' box.
        EXPECT_EQ(l.Pixel(2, 2), c.esperado) << int(c.flags);
        EXPECT_EQ(l.Pixel(10, 2), c.esperado) << int(c.flags);
        EXPECT_EQ(l.Pixel(6, 12), c.esperado) << int(c.flags);
        EXPECT_EQ(l.Cuenta(c.fondo), 16 * 16 - 3);
    }
    // At zoom 4 each square is 4 pixels wide: from trunc(2.5 x 4 - 2) = 8 to trunc(12) = 12.
    prueba::LienzoPrueba l(64, 64);
    s.desc.particula.flags = GEDescParticula::COLOR_LINEAL;
    Dibuja(s.sistema, l, 4.0f);
    EXPECT_EQ(l.Pixel(8, 8), 0x8000);
    EXPECT_EQ(l.Pixel(11, 11), 0x8000);
    EXPECT_EQ(l.Pixel(12, 12), 0);
}

TEST(ParticulasDibujo, SinParticulasVivasElRectanguloEsNegativoYNoSeDibuja)
{
    SistemaPrueba s(3, 3, -1, 10);
    GERect r;
    EXPECT_LT(s.sistema.GetRect(0, prueba::CamaraSimple(), r), 0);
    EXPECT_LT(r.ancho, 0);
    prueba::LienzoPrueba l(16, 16);
    Dibuja(s.sistema, l, 1.0f);
    EXPECT_EQ(l.Cuenta(0), 256);
}

TEST(ParticulasPresets, CifrasDeLosPresets)
{
    const float o[3] = {1, 2, 3}, v[3] = {0.5f, 0, 1};
    struct Caso {
        const char* nombre;
        std::function<int32_t(GESistemaParticulas*&)> crea;
        uint32_t emisores, cuenta, porEmision;
        int32_t periodo, radio;
        uint16_t vida;
        bool unDisparo, enReposo;
    };
    std::vector<std::unique_ptr<GESistemaParticulas>> vivos;
    auto Hace = [&](auto* s) {
        vivos.emplace_back(s);
        return s;
    };
    const Caso casos[] = {
        {"gotas 0",
         [&](auto*& s) {
             auto* g = Hace(new GEParticulasGotas);
             s = g;
             return g->Crea(32, o, v, 0);
         },
         1, 32, 11, -1, 3, 25, true, false},
        {"gotas 1",
         [&](auto*& s) {
             auto* g = Hace(new GEParticulasGotas);
             s = g;
             return g->Crea(60, o, v, 1);
         },
         1, 60, 2, -1, 5, 50, true, false},
        {"burbujas",
         [&](auto*& s) {
             auto* g = Hace(new GEParticulasBurbujas);
             s = g;
             return g->Crea(25, o, v, 80, 1);
         },
         1, 25, 1, 80, 0, 50, false, false},
        {"chispas",
         [&](auto*& s) {
             auto* g = Hace(new GEParticulasChispas);
             s = g;
             return g->Crea(10, o, v);
         },
         1, 50, 4, 0, 2, 12, false, false},
        {"chapoteo 0",
         [&](auto*& s) {
             auto* g = Hace(new GEParticulasChapoteo);
             s = g;
             return g->Crea(35, o, v, 0);
         },
         1, 35, 12, -1, 3, 15, true, false},
        {"chapoteo 2",
         [&](auto*& s) {
             auto* g = Hace(new GEParticulasChapoteo);
             s = g;
             return g->Crea(25, o, v, 2);
         },
         1, 150, 4, 1, 3, 37, false, true},
        {"chapoteo 5",
         [&](auto*& s) {
             auto* g = Hace(new GEParticulasChapoteo);
             s = g;
             return g->Crea(600, o, v, 5);
         },
         1, 2400, 15, 0, 25, 160, false, true},
        {"soplete",
         [&](auto*& s) {
             auto* g = Hace(new GEParticulasSoplete);
             s = g;
             return g->Crea(10, o, v);
         },
         3, 10, 2, 0, 1, 5, false, false},
        {"humillo",
         [&](auto*& s) {
             auto* g = Hace(new GEParticulasHumillo);
             s = g;
             return g->Crea(70, o, v);
         },
         1, 70, 2, 0, 2, 35, false, false},
    };
    for (const Caso& c : casos) {
        GESistemaParticulas* s = nullptr;
        ASSERT_EQ(c.crea(s), 0) << c.nombre;
        ASSERT_EQ(s->GetNumEmisores(), c.emisores) << c.nombre;
        const GEDescEmisor& d = *s->GetEmisor(0)->descripcion;
        EXPECT_EQ(d.numParticulas, c.cuenta) << c.nombre;
        EXPECT_EQ(d.porEmision, c.porEmision) << c.nombre;
        EXPECT_EQ(d.periodo, c.periodo) << c.nombre;
        EXPECT_EQ(d.radio, c.radio) << c.nombre;
        EXPECT_EQ(d.particula.vida, c.vida) << c.nombre;
        EXPECT_EQ((s->flags & GESistemaParticulas::UN_DISPARO) != 0, c.unDisparo) << c.nombre;
        EXPECT_EQ(d.velocidad[0], c.enReposo ? 0.0f : v[0]) << c.nombre;
        EXPECT_TRUE(s->IsTerminado()) << c.nombre;
        s->Enciende();
        for (int i = 0; i < 3; ++i) s->Actualiza();
        EXPECT_GT(s->CuentaVivas(), 0u) << c.nombre;
    }
    GEParticulasGotas otra;
    EXPECT_EQ(otra.Crea(10, o, v, 7), 0);
    EXPECT_EQ(otra.GetNumEmisores(), 0u);
    EXPECT_EQ(GEParticulasChapoteo::VarianteDeNombre("CHAPOTEO_ESTELA_EMBARCACION_GORDA"), 5);
    EXPECT_EQ(GEParticulasChapoteo::VarianteDeNombre("CHAPOTEO"), -1);
}

TEST(ParticulasPresets, SopleteReparteSusFuentesYBurbujasRechazaColoresConTabla)
{
    const float inicio[3] = {0, 0, 0}, dir[3] = {3, 0, 0};
    GEParticulasSoplete soplete;
    ASSERT_EQ(soplete.Crea(10, inicio, dir), 0);
    EXPECT_FLOAT_EQ(soplete.descripciones[1].origen[0], 1.0f);
    EXPECT_FLOAT_EQ(soplete.descripciones[2].origen[0], 2.0f);
    soplete.descripciones[0].origen[0] = 10.0f;
    soplete.Enciende();
    soplete.Actualiza();
    EXPECT_FLOAT_EQ(soplete.descripciones[1].origen[0], 11.0f);
    EXPECT_FLOAT_EQ(soplete.descripciones[2].origen[0], 12.0f);

    GEParticulasBurbujas b;
    EXPECT_FALSE(b.SetColores(1, 2, 3, 4, 5, 6));
    ASSERT_EQ(b.Crea(30, inicio, inicio, 80, 0), 0);
    EXPECT_TRUE(b.SetColores(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(b.GetEmisor(0)->descripcion->particula.colorFinal[2], 6);
    const uint32_t tabla[1] = {0};
    b.GetEmisor(0)->descripcion->particula.tablaRampa = tabla;
    EXPECT_FALSE(b.SetColores(9, 9, 9, 9, 9, 9));
    EXPECT_EQ(b.GetEmisor(0)->descripcion->particula.colorInicial[0], 1);
}

TEST(ParticulasPresets, ElLanzallamasTieneUnEmisorPorBoquillaQueMueveSuDueno)
{
    GEImagen* sinImagenes[1] = {nullptr};
    const float v[3] = {0, 0, 3};
    GEParticulasLanzallamas l;
    ASSERT_EQ(l.Crea(sinImagenes, 1, v, 3), 0);
    ASSERT_EQ(l.GetNumEmisores(), 3u);
    for (uint32_t i = 0; i < 3; ++i) {
        const GEDescEmisor& d = *l.GetEmisor(i)->descripcion;
        EXPECT_EQ(d.numParticulas, 30u);
        EXPECT_EQ(d.porEmision, 5u);
        EXPECT_EQ(d.periodo, 1);
        EXPECT_EQ(d.particula.vida, 5);
        EXPECT_EQ(d.velocidad[2], 3.0f);
    }
    const float boquilla[3] = {7, 8, 9};
    l.SetOrigenEmisor(2, boquilla);
    l.SetOrigenEmisor(3, boquilla);  // no such nozzle: nothing
    l.Enciende();
    l.Actualiza();
    EXPECT_EQ(l.GetEmisor(2)->descripcion->origen[0], 7.0f);
    EXPECT_EQ(l.GetEmisor(0)->descripcion->origen[0], 0.0f);
    EXPECT_EQ(l.CuentaVivas(), 15u);
    // A null image draws nothing, and a rectangle is still computed.
    GERect r;
    EXPECT_GE(l.GetRect(0, prueba::CamaraSimple(), r), 0);
    prueba::LienzoPrueba lienzo(16, 16);
    l.Pinta(lienzo.lienzo, 0, OrigenVista{}, r, nullptr);
    EXPECT_EQ(lienzo.Cuenta(0), 256);
}

TEST(ParticulasPresets, ElNivelDeLosSpritesSubeYBajaSinPasarDeLosNivelesDeLaPaleta)
{
    struct Caso {
        uint32_t total, queda;
        int32_t niveles, esperado;
    } casos[] = {{10, 10, 16, 0}, {10, 5, 16, 15}, {10, 5, 32, 15}, {10, 5, 8, 7},
                 {10, 2, 16, 9},  {0, 0, 16, 0},   {10, 5, 0, 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(GEParticulasSprite::NivelSegunEdad(c.total, c.queda, c.niveles), c.esperado)
            << c.total << " " << c.queda << " " << c.niveles;
}

}  // namespace

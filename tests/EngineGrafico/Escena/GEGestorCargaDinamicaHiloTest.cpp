// The streaming loader with its worker thread. These tests run threads: the test command also
// runs them under ThreadSanitizer (the "tsan" preset), which must stay silent.
#include "EngineGrafico/Escena/GEGestorCargaDinamica.h"
#include "EngineGrafico/Escena/FondoPrueba.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Raster/GERenderPerspectiva.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr uint32_t kAncho = 64 * 12, kAlto = 64 * 9;

class CargaDinamicaHilo : public ::testing::Test {
protected:
    void SetUp() override
    {
        bytes = prueba::BytesFondo(kAncho, kAlto, {0, 2});
        ASSERT_TRUE(gestor.Inicia(GEGestorCargaDinamica::CAPACIDAD_MUNDO));
        ASSERT_TRUE(Registra(gestor, 0));
        referencia = prueba::DecodificaNivel(bytes, *gestor.GetFichero(0), 0, 0);
    }
    bool Registra(GEGestorCargaDinamica& g, int32_t clave)
    {
        return g.RegistraFlujos(clave, new FlujoFicheroMemoria(bytes), new FlujoFicheroMemoria(bytes), nullptr);
    }
    // One frame as the scene renderer and the world run it.
    void Fotograma(GERenderPerspectiva& cache, float x, float y)
    {
        gestor.RegistraConsumidor(&cache);
        cache.SetVista(0, 0, 1.0f, false);
        cache.Actualiza(x, y, true);
        gestor.ProcesaPeticiones();
    }
    // Frames at one place until everything visible is loaded (bounded).
    bool EsperaCompleta(GERenderPerspectiva& cache, float x, float y)
    {
        for (int32_t i = 0; i < 2000; ++i) {
            Fotograma(cache, x, y);
            if (cache.IsCompleta() && gestor.GetPendientes() == 0) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    bool EsperaPendientes(int32_t n)
    {
        for (int32_t i = 0; i < 5000 && gestor.GetPendientes() != n; ++i) std::this_thread::sleep_for(1ms);
        return gestor.GetPendientes() == n;
    }
    // Every pixel of a 1:1 drawing at (x, y) against the file decoded by hand.
    int32_t Diferencias(GERenderPerspectiva& cache, int32_t ancho, int32_t alto, int32_t x, int32_t y)
    {
        prueba::LienzoPrueba lienzo(ancho, alto);
        if (!cache.Pinta(lienzo.lienzo, float(-x), float(-y), false)) return -1;
        int32_t n = 0;
        for (int32_t py = 0; py < alto && py + y < int32_t(kAlto); ++py)
            for (int32_t px = 0; px < ancho && px + x < int32_t(kAncho); ++px)
                n += lienzo.Pixel(px, py) != referencia[size_t(py + y) * kAncho + size_t(px + x)];
        return n;
    }

    std::vector<uint8_t> bytes;
    GEGestorCargaDinamica gestor;
    std::vector<uint16_t> referencia;
};

TEST_F(CargaDinamicaHilo, IniciaRegistraYLibera)
{
    EXPECT_TRUE(gestor.IsIniciado());
    EXPECT_TRUE(gestor.IsDinamico());
    EXPECT_TRUE(gestor.GetHilo().IsActivo());
    EXPECT_NE(gestor.GetDirectorio(0), nullptr);
    EXPECT_EQ(gestor.GetDirectorio(1), nullptr);
    EXPECT_FLOAT_EQ(gestor.GetEscalaNivel(0, 0, 1), 0.5f);
    EXPECT_EQ(gestor.GetMejorNivel(0, 0, 0.6f), 1);
    // Keys are 0 to 255; paths stay in the data folder; a missing file is refused.
    EXPECT_FALSE(Registra(gestor, -1));
    EXPECT_FALSE(Registra(gestor, 256));
    EXPECT_TRUE(Registra(gestor, 200));
    EXPECT_FALSE(gestor.RegistraFichero(1, "..\\FUERA.FCD", nullptr));
    EXPECT_FALSE(gestor.RegistraFichero(1, "/tmp/FUERA.FCD", nullptr));
    EXPECT_FALSE(gestor.RegistraFichero(1, "DATA\\FONDOS\\NO_ESTA.FCD", nullptr));
    gestor.Libera();
    EXPECT_FALSE(gestor.IsIniciado());
    EXPECT_FALSE(gestor.GetHilo().IsActivo());
    EXPECT_EQ(gestor.GetDirectorio(0), nullptr);
    EXPECT_FALSE(gestor.ProcesaPeticiones());
    EXPECT_FALSE(gestor.GetMejorNivel(0, 0, 1.0f));
    EXPECT_FALSE(gestor.Inicia(0));

    GEGestorCargaNulo nulo;
    EXPECT_FALSE(nulo.IsDinamico());
    EXPECT_TRUE(nulo.ProcesaPeticiones());
    GERenderPerspectiva cache;
    EXPECT_FALSE(cache.Crea(&nulo, 640, 480, 1));  // not set up
}

TEST_F(CargaDinamicaHilo, ElTrabajadorCargaLoVisibleYSePintaComoElFichero)
{
    GERenderPerspectiva cache;
    ASSERT_TRUE(cache.Crea(&gestor, 320, 240, 1));
    ASSERT_TRUE(EsperaCompleta(cache, 100, 70));
    EXPECT_EQ(Diferencias(cache, 320, 240, 100, 70), 0);
}

bool IsPedido(uint8_t estado)
{
    return estado == EstadoHueco::PEDIDO_RESTO || estado == EstadoHueco::PEDIDO_VISIBLE ||
           estado == EstadoHueco::PEDIDO_MARGEN;
}

// A request whose slot is handed to another block before the worker reaches it is dropped
// without reading; a cancelled cache's requests are counted down without reading. Neither leaves
// a slot waiting for a read that will never come: the next frames ask for those blocks again and
// the view completes as the file.
TEST_F(CargaDinamicaHilo, PeticionesMuertasYCanceladasNoLeen)
{
    for (bool cancelar : {false, true}) {
        GERenderPerspectiva cache;
        ASSERT_TRUE(cache.Crea(&gestor, 128, 128, 1));
        gestor.GetHilo().Suspende();
        Fotograma(cache, 0, 0);
        const int32_t pedidas = gestor.GetPendientes();
        ASSERT_GT(pedidas, 0);
        if (cancelar) {
            ASSERT_TRUE(gestor.CancelaConsumidor(&cache));
            // The worker is held: the cancel itself must leave no slot requested.
            for (uint32_t i = 0; i < cache.GetNumHuecos(); ++i)
                EXPECT_FALSE(IsPedido(cache.GetEstadoHueco(i).GetEstado())) << i;
        } else {
            for (uint32_t i = 0; i < cache.GetNumHuecos(); ++i) {
                ValorHueco v = cache.GetEstadoHueco(i).Get();
                v.columna = uint16_t(v.columna + 100);
                cache.GetEstadoHueco(i).Set(v);
            }
        }
        gestor.GetHilo().Reanuda();
        ASSERT_TRUE(EsperaPendientes(0));
        for (uint32_t i = 0; i < cache.GetNumHuecos(); ++i) {
            const BloqueFondo& b = cache.GetHueco(i);
            EXPECT_TRUE(std::all_of(b.datos, b.datos + BloqueFondo::TAMANO_DATOS, [](uint8_t c) { return c == 0; }));
            EXPECT_NE(cache.GetEstadoHueco(i).GetEstado(), EstadoHueco::CARGADO);
        }
        ASSERT_TRUE(EsperaCompleta(cache, 0, 0)) << cancelar;
        EXPECT_EQ(Diferencias(cache, 128, 128, 0, 0), 0) << cancelar;
    }
}

// A block whose read comes back short (the file ends inside it) is never taken as loaded: its slot
// is marked stale, and the next frame asks for the block again.
TEST_F(CargaDinamicaHilo, UnBloqueLeidoCortoNoQuedaCargado)
{
    GERenderPerspectiva medida;
    ASSERT_TRUE(medida.Crea(&gestor, 128, 128, 1));
    medida.SetVista(0, 0, 1.0f, false);
    uint32_t offset = 0;
    ASSERT_TRUE(medida.GetOffsetBloque(0, 0, offset));
    medida.Destruye();

    std::vector<uint8_t> cortos(bytes.begin(), bytes.begin() + offset + 100);
    GEGestorCargaDinamica corto;
    ASSERT_TRUE(corto.Inicia(GEGestorCargaDinamica::CAPACIDAD_MUNDO));
    ASSERT_TRUE(corto.RegistraFlujos(0, new FlujoFicheroMemoria(bytes), new FlujoFicheroMemoria(cortos), nullptr));
    GERenderPerspectiva cache;
    ASSERT_TRUE(cache.Crea(&corto, 128, 128, 1));
    auto fotograma = [&] {
        corto.RegistraConsumidor(&cache);
        cache.SetVista(0, 0, 1.0f, false);
        cache.Actualiza(0, 0, true);
        corto.ProcesaPeticiones();
    };
    fotograma();
    for (int32_t i = 0; i < 5000 && corto.GetPendientes() != 0; ++i) std::this_thread::sleep_for(1ms);
    ASSERT_EQ(corto.GetPendientes(), 0);
    const uint16_t hueco = cache.GetHuecoEn(0, 0);
    ASSERT_NE(hueco, GERenderPerspectiva::SIN_HUECO);
    EXPECT_EQ(cache.GetEstadoHueco(hueco).GetEstado(), EstadoHueco::OBSOLETO);
    EXPECT_FALSE(cache.IsCompleta());
    // Asked for again.
    corto.GetHilo().Suspende();
    fotograma();
    EXPECT_GT(corto.GetPendientes(), 0);
    EXPECT_TRUE(IsPedido(cache.GetEstadoHueco(cache.GetHuecoEn(0, 0)).GetEstado()));
    corto.GetHilo().Reanuda();
}

// A full ring: the wishes left over become free slots again, unmapped, and are asked for later.
TEST_F(CargaDinamicaHilo, AnilloLlenoDevuelveLoQueSobra)
{
    GEGestorCargaDinamica pequeno;
    ASSERT_TRUE(pequeno.Inicia(4));
    ASSERT_TRUE(Registra(pequeno, 0));
    GERenderPerspectiva cache;
    ASSERT_TRUE(cache.Crea(&pequeno, 320, 240, 1));
    pequeno.GetHilo().Suspende();
    pequeno.RegistraConsumidor(&cache);
    cache.SetVista(0, 0, 1.0f, false);
    cache.Actualiza(0, 0, false);
    const size_t deseados = cache.GetLista(GERenderPerspectiva::LISTA_RESTO).size();
    ASSERT_GT(deseados, 4u);
    ASSERT_TRUE(pequeno.ProcesaPeticiones());
    EXPECT_EQ(pequeno.GetPendientes(), 4);
    int32_t mapeados = 0, libres = 0;
    for (uint32_t r = 0; r < cache.GetBloquesY(); ++r)
        for (uint32_t c = 0; c < cache.GetBloquesX(); ++c)
            mapeados += cache.GetHuecoEn(int32_t(c), int32_t(r)) != 0xFFFF;
    for (uint32_t i = 0; i < cache.GetNumHuecos(); ++i)
        libres += cache.GetEstadoHueco(i).GetEstado() == EstadoHueco::LIBRE;
    EXPECT_EQ(mapeados, 4);
    EXPECT_EQ(libres, int32_t(cache.GetNumHuecos()) - 4);
    pequeno.GetHilo().Reanuda();
    for (int32_t i = 0; i < 2000 && !cache.IsCompleta(); ++i) {
        pequeno.RegistraConsumidor(&cache);
        cache.Actualiza(0, 0, false);
        pequeno.ProcesaPeticiones();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(cache.IsCompleta());
}

// Two viewers scroll, change level, are cancelled, destroyed and made again while the worker
// streams; at rest each shows exactly the file. ThreadSanitizer must find no race.
TEST_F(CargaDinamicaHilo, EstresConDesplazamientosYCancelaciones)
{
    GERenderPerspectiva caches[2];
    ASSERT_TRUE(caches[0].Crea(&gestor, 256, 192, 1));
    ASSERT_TRUE(caches[1].Crea(&gestor, 200, 150, 2));
    uint32_t semilla = 12345;
    auto azar = [&](uint32_t n) {
        semilla = semilla * 214013u + 2531011u;
        return (semilla >> 16) % n;
    };
    float pos[2][2] = {{0, 0}, {300, 200}};
    for (int32_t f = 0; f < 400; ++f) {
        for (int32_t k = 0; k < 2; ++k) {
            GERenderPerspectiva& c = caches[k];
            switch (azar(12)) {
            case 0: gestor.CancelaConsumidor(&c); break;
            case 1: c.SetVista(0, 0, azar(2) ? 1.0f : 0.5f, true); break;
            case 2:
                c.Destruye();
                ASSERT_TRUE(c.Crea(&gestor, 256, 192, int32_t(1 + azar(2))));
                break;
            default: break;
            }
            pos[k][0] = std::clamp(pos[k][0] + float(int32_t(azar(161)) - 80), 0.0f, float(kAncho - 256));
            pos[k][1] = std::clamp(pos[k][1] + float(int32_t(azar(121)) - 60), 0.0f, float(kAlto - 192));
            gestor.RegistraConsumidor(&c);
            c.SetVista(0, 0, 1.0f, false);
            c.Actualiza(pos[k][0], pos[k][1], true);
            if (azar(3) == 0) {
                prueba::LienzoPrueba lienzo(256, 192);
                c.Pinta(lienzo.lienzo, -pos[k][0], -pos[k][1], false);
            }
        }
        gestor.ProcesaPeticiones();
        if (azar(4) == 0) std::this_thread::sleep_for(100us);
    }
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t x = int32_t(pos[k][0]), y = int32_t(pos[k][1]);
        ASSERT_TRUE(EsperaCompleta(caches[k], float(x), float(y))) << k;
        EXPECT_EQ(Diferencias(caches[k], 256, 192, x, y), 0) << k;
    }
}

TEST(GEHilo, ArrancaSuspendeYTerminaSinMatar)
{
    GEHilo hilo;
    int32_t tarea = 0;
    EXPECT_EQ(hilo.Termina(), 0);
    EXPECT_FALSE(hilo.Arranca(nullptr, false, 0));
    EXPECT_FALSE(hilo.IsActivo());
    ASSERT_TRUE(hilo.Arranca(&tarea, true, 2));
    EXPECT_TRUE(hilo.IsSuspendido());
    EXPECT_EQ(hilo.GetTarea(), &tarea);
    EXPECT_EQ(hilo.GetPrioridad(), 2);
    hilo.Reanuda();
    EXPECT_FALSE(hilo.IsSuspendido());
    EXPECT_EQ(hilo.Termina(), 1);
    EXPECT_EQ(hilo.GetResultado(), 1);
    EXPECT_FALSE(hilo.IsActivo());
}

}  // namespace

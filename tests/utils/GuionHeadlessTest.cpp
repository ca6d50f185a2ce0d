// A scripted run over the headless platform: events injected as a user would make them are read
// back from the platform's queue, turned into the toolkit's events, and routed through a window
// manager, frame by frame on a driven clock.
#include <gtest/gtest.h>

#include "AyudasVentanas.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "data/Configuracion.h"
#include "platform/Plataforma.h"
#include "utils/GestorVentanas.h"
#include "utils/V_BotonTexto.h"

namespace {

namespace ph = plataforma::headless;

// What the program's input manager does for the toolkit, reduced to the mouse buttons.
bool AEventoInput(const plataforma::EventoPlataforma& p, EventoInput& e)
{
    e = EventoInput{};
    e.param1 = p.x;
    e.param2 = p.y;
    static const int32_t pulsado[3] = {EVT_IZQUIERDO_PULSADO, EVT_DERECHO_PULSADO, 515};
    static const int32_t soltado[3] = {EVT_IZQUIERDO_SOLTADO, EVT_DERECHO_SOLTADO, 519};
    if (p.boton < 0 || p.boton > 2) return false;
    if (p.tipo == plataforma::TipoEvento::BotonPulsado)
        e.tipo = pulsado[p.boton];
    else if (p.tipo == plataforma::TipoEvento::BotonSoltado)
        e.tipo = soltado[p.boton];
    else
        return false;
    return true;
}

plataforma::EventoPlataforma Boton(plataforma::TipoEvento tipo, int32_t x, int32_t y)
{
    plataforma::EventoPlataforma p;
    p.tipo = tipo;
    p.boton = 0;
    p.x = x;
    p.y = y;
    return p;
}

// Mouse position from the platform, as the application gives it.
class ServiciosPlataforma : public ServiciosPrueba {
public:
    bool GetPosicionRaton(int32_t& x, int32_t& y) override { return plataforma::PosicionCursor(x, y); }
};

// A button that also has a tooltip.
class BotonConAyuda : public V_BotonTexto {
public:
    const char* GetTextoAyuda(int32_t, int32_t) override { return "Empieza la partida"; }
};

TEST(GuionHeadless, UnClicEnElBotonLlegaASuPadreYLaAyudaSaleALos800ms)
{
    Configuracion opciones;
    opciones.PonDefectos();
    opciones.tooltip = true;
    Configuracion* anteriores = g_Configuracion;
    g_Configuracion = &opciones;
    ServiciosPlataforma servicios;
    FuenteFija fuente;
    servicios.fuente = &fuente;

    GestorVentanas gestor;
    gestor.Crea();
    auto* ventana = NuevaVentana(0, "prueba", {0, 0, 320, 240});
    auto* boton = new BotonConAyuda;
    GERect r{100, 100, 80, 16};
    boton->Crea(&fuente, 0x1111, 0xFFFF, "&Jugar", -1, &r);
    ventana->AnadeHijo(boton);
    gestor.SetVentanaRaiz(ventana);

    ASSERT_EQ(plataforma::CreaVentana("Prueba de ventanas", 320, 240, false), 0);
    ph::RelojManual(true);
    ph::PonCursor(120, 105, true);
    ph::InyectaEvento(Boton(plataforma::TipoEvento::BotonPulsado, 120, 105));
    ph::InyectaEvento(Boton(plataforma::TipoEvento::BotonSoltado, 120, 105));

    GESuperficieMemoria superficie;
    superficie.CreaOffscreen(320, 240, 16, 0xF800, 0x07E0, 0x001F);
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);

    // 25 frames a second: drain the queue, update, draw.
    const uint32_t inicio = plataforma::Milisegundos();
    uint32_t aparecio = 0;
    for (int fotograma = 0; fotograma < 30 && !aparecio; ++fotograma) {
        plataforma::EventoPlataforma p;
        while (plataforma::SacaEvento(p)) {
            EventoInput e;
            if (AEventoInput(p, e)) gestor.ProcesaRaton(4, e);
        }
        gestor.Actualiza();
        gestor.Pinta(lienzo);
        if (gestor.GetTextoAyuda()) aparecio = plataforma::Milisegundos() - inicio;
        ph::AvanzaReloj(40000);
    }
    ph::RelojManual(false);
    plataforma::DestruyeVentana();

    ASSERT_EQ(ventana->comandos.size(), 1u);
    EXPECT_EQ(ventana->comandos[0].emisor, boton);
    EXPECT_EQ(ventana->comandos[0].comando, V_BotonTexto::COMANDO_IZQUIERDO);
    EXPECT_TRUE(boton->IsRaton());
    // The click came in the first frame; the 20th still frame is 19 frames (760 ms) later.
    EXPECT_EQ(aparecio, 760u);
    EXPECT_STREQ(gestor.GetTextoAyuda(), "Empieza la partida");
    // The tooltip was drawn 66 pixels below the pointer.
    ASSERT_FALSE(fuente.pintados.empty());
    EXPECT_EQ(fuente.pintados.back().texto, "Empieza la partida");
    EXPECT_EQ(fuente.pintados.back().y, 105 + 66);
    g_Configuracion = anteriores;
}

}  // namespace

#include "Juego/Vistas/CursorMundo.h"

#include <cstdio>

#include "EngineGrafico/Efectos/GEParteSprite.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Escenarios/VistaEscenario.h"
#include "Juego/Mundo/Mundo.h"

bool (*CursorMundo::CursorOculta)() = nullptr;

CursorMundo::CursorMundo() = default;

CursorMundo::~CursorMundo() { Libera(); }

CapasVista* CursorMundo::Capas(int32_t escenario)
{
    ListaEscenarios* lista = g_Mundo ? g_Mundo->Gestores().GetEscenarios().get() : nullptr;
    if (!lista || escenario < 0 || escenario >= lista->GetNumEscenarios()) return nullptr;
    ::Escenario* e = lista->GetEscenario(escenario);
    return e && e->vista ? e->vista->GetCapas() : nullptr;
}

void CursorMundo::Libera()
{
    if (Objeto) {
        if (CapasVista* capas = Capas(Escenario)) capas->BorraObjeto(Objeto);
    }
    Objeto = nullptr;
    Parte = nullptr;
    Libreria.reset();
    Cargado = false;
}

int32_t CursorMundo::Carga()
{
    Libera();
    for (const GEImagen*& f : Frames) f = nullptr;
    Posicion[0] = Posicion[1] = Posicion[2] = 0.0f;
    Escenario = 0;
    Frame = 0;
    Contador = 0;
    Activo = false;
    Libreria = std::make_unique<GELibreriaGrafica>();
    if (Libreria->Carga(FICHERO) != 0) {
        Libera();
        return 1;
    }
    if (CapasVista* capas = Capas(Escenario)) {
        Objeto = capas->CreaObjetoEnCapa(1);
        if (Objeto) {
            Objeto->SetNumPartes(1);
            Objeto->GetReferencia().SetPunto(20.0f, 0.0f);
            auto parte = std::make_unique<GEParteSprite>();
            parte->Crea();
            for (int32_t i = 0; i < NUM_FRAMES; ++i) {
                char nombre[16];
                std::snprintf(nombre, sizeof nombre, "CurMundo%02d", i);
                Frames[i] = Libreria->BuscaImagen(nombre);
            }
            parte->imagen = Frames[0];
            if (Objeto->SetParte(parte.get(), 0) == 0) Parte = parte.release();
            Activo = true;
        }
    }
    Cargado = true;
    return 0;
}

const float* CursorMundo::SetPosicion(int32_t escenario, const float posicion[3])
{
    Posicion[0] = posicion[0];
    Posicion[1] = posicion[1];
    Posicion[2] = posicion[2];
    if (escenario != Escenario && Objeto) {
        CapasVista* antes = Capas(Escenario);
        CapasVista* despues = Capas(escenario);
        if (antes && despues && antes->TrasladaObjeto(*despues, Objeto) == 0) Escenario = escenario;
    }
    if (Objeto) {
        for (int32_t i = 0; i < 3; ++i) Objeto->posicionDibujo[i] = Objeto->posicionReferencia[i] = Posicion[i];
    }
    return Posicion;
}

void CursorMundo::Actualiza()
{
    if (++Contador >= 2) {
        Frame = Frame >= NUM_FRAMES - 1 ? 0 : Frame + 1;
        if (Parte) Parte->imagen = Frames[Frame];
        Contador = 0;
    }
    if (!Objeto) return;
    const bool oculta = CursorOculta && CursorOculta();
    if (Activo && !oculta)
        Objeto->flags &= ~uint32_t(GEObjetoGrafico::OCULTO);
    else
        Objeto->flags |= GEObjetoGrafico::OCULTO;
}

void CursorMundo::SetVisible(bool visible)
{
    if (Objeto) {
        if (visible)
            Objeto->flags &= ~uint32_t(GEObjetoGrafico::OCULTO);
        else
            Objeto->flags |= GEObjetoGrafico::OCULTO;
    }
    Activo = visible;
}

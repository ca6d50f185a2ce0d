#include "Main/Arranque/CuentasPrueba.h"

#include <cinttypes>
#include <cstdio>

#include "EngineGrafico/Escena/GERender3D.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "sound/GestorSndFis.h"

namespace {

// Whether a viewer drew the object in the last frame it drew: the object was prepared with that
// frame's tick and found on screen in the viewer's slot.
bool DibujadoUltimoFotograma(const GEObjetoGrafico* o, const GestorVisores* visores)
{
    if (!o || o->IsOculto() || !visores) return false;
    for (int32_t i = 0; i < GestorVisores::NUM_VISORES; ++i) {
        const V_Visor* v = visores->GetVisor(i);
        const GERender3D* r = v ? v->GetRender3D() : nullptr;
        if (r && r->GetRanura() >= 0 && r->GetRanura() < 32 && o->frame == r->GetTickPintado() &&
            (o->vistasVisibles & (1u << r->GetRanura())) != 0)
            return true;
    }
    return false;
}

}  // namespace

CuentasPrueba GetCuentasPrueba()
{
    CuentasPrueba c;
    c.cables = InstalacionJuego::Instancia().GetActualizacionesCables();
    if (!g_Mundo || !g_Mundo->IsCargado()) return c;
    Mundo& m = *g_Mundo;
    const GestorVisores* visores = g_Mision ? g_Mision->GetVisores() : nullptr;
    CIteradorLista<Bicho*> ib;
    for (ib.Inicia(&m.Listas().GetBichos().GetElementos(), true); !ib.IsFinal(); ib.Avanza())
        if (Bicho* b = ib.Actual();
            b && b->GetObjetoMundo() && DibujadoUltimoFotograma(b->GetObjetoMundo()->GetGrafico(), visores))
            ++c.objetos;
    ib.Termina();
    CIteradorLista<Dummy*> id;
    for (id.Inicia(&m.Listas().GetConjuntoDibujo().GetElementos(), true); !id.IsFinal(); id.Avanza()) {
        const Dummy* d = id.Actual();
        const GEObjetoGrafico* o = !d               ? nullptr
                                   : d->animador    ? d->animador->GetObjetoPrincipal()
                                   : d->objetoMundo ? d->objetoMundo->GetGrafico()
                                                    : nullptr;
        if (d != nullptr) ++c.figuras;
        if (DibujadoUltimoFotograma(o, visores)) ++c.dummies;
    }
    id.Termina();
    if (m.Gestores().GetGestorSndFis()) c.sonidos = m.Gestores().GetGestorSndFis()->GetIniciadosEnPosicion();
    if (m.Gestores().GetGestorRuidos()) c.resonancias = m.Gestores().GetGestorRuidos()->copiasResonancia;
    if (visores) c.camara = visores->GetMovimientosTeclas();
    return c;
}

void InformaCuentasPrueba(int32_t tick)
{
    const CuentasPrueba c = GetCuentasPrueba();
    std::printf("Prueba: cuentas tick %d objetos %d dummies %d sonidos %d cables %" PRId64
                " resonancias %d camara %d figuras %d\n",
                tick, c.objetos, c.dummies, c.sonidos, c.cables, c.resonancias, c.camara, c.figuras);
    std::fflush(stdout);
}

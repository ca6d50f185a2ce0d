#include "Juego/Ordenes/AccionCursorTiraMuerto.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasPuertaCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {

constexpr int32_t K_VENTANA = 1;
constexpr int32_t K_PUERTA = 2;
constexpr int32_t K_ACCESO_ESCALA = 54;
constexpr int32_t K_HOYO = 65;
constexpr int32_t CAPACIDAD_PUERTAS = 66;
constexpr int32_t CAPACIDAD_PUERTAS_SECTOR = 86;
constexpr uint32_t ESTADO_BICHO_AMORDAZADO = 27;
constexpr int32_t CURSOR_FLECHA = 1;
constexpr int32_t CURSOR_TIRA = 18;  // "CogerDes"
constexpr int32_t CURSOR_PASO = 64;

ServiciosAccionesCursor& Sv() { return GetServiciosAccionesCursor(); }

int32_t TipoDe(const Bicho* b) { return b != nullptr ? b->GetTipoCompor() : 0; }

bool LlevaCuerpo(const Bicho* c) { return AccionCursorTiraMuerto::IsCuerpo(GetCuerpoCargado(c)); }

bool IsSobreAgua(const PoligonoMapa* p)
{
    return p != nullptr && (p->tipoTerreno == TERRENO_CURSOR_AGUA || p->tipoTerreno == TERRENO_CURSOR_BAJO_AGUA);
}

}  // namespace

bool AccionCursorTiraMuerto::IsCuerpo(const Bicho* bicho)
{
    return bicho != nullptr &&
           ((GetEstadoVida(bicho) & VIDA_FUERA_DE_COMBATE) != 0 || IsEstadoBicho(bicho, ESTADO_BICHO_AMORDAZADO));
}

bool AccionCursorTiraMuerto::ArrastraCuerpo(const Bicho* personaje)
{
    OcupantesRemolque* remolque = personaje != nullptr ? personaje->GetOcupantes() : nullptr;
    if (remolque == nullptr) return false;
    CLista<EntradaOcupante*>& lista = remolque->GetLista();
    for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente)
        if (IsCuerpo(CLista<EntradaOcupante*>::Valor(n)->ocupante)) return true;
    return false;
}

int32_t AccionCursorTiraMuerto::InicializaFila(const int32_t*)
{
    AccionCursor::Inicializa();
    return 0;
}

bool AccionCursorTiraMuerto::IsValidoPorTipo(Bicho* b, Bicho* c)
{
    if (b == nullptr || !TieneParametros(c)) return false;
    switch (TipoDe(b)) {
    case K_VENTANA:
    case K_ACCESO_ESCALA: return ArrastraCuerpo(c);
    case K_PUERTA: {
        const DatosPuerta* datos = GetDatosPuertaDe(b);
        return datos != nullptr && TieneCapacidad(c, CAPACIDAD_PUERTAS) &&
               ((GetEstadoVida(c) & VIDA_CANIJO) != 0 || datos->soloCanijos == 0);
    }
    case TIPO_COMPOR_PUERTA_SECTOR: return TieneCapacidad(c, CAPACIDAD_PUERTAS_SECTOR);
    default: return LlevaCuerpo(c) && (GetUsosObjetivo(b) & USO_ACEPTA_CUERPO) != 0;
    }
}

bool AccionCursorTiraMuerto::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    return bicho != seleccionado && IsValidoPorTipo(bicho, seleccionado);
}

int32_t AccionCursorTiraMuerto::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    const PoligonoMapa* p = punto.PoligonoSuelo;
    const int32_t base = p != nullptr && (p->flags & POLIGONO_AUTOTRANSFER_PEATONES) ? CURSOR_PASO : CURSOR_FLECHA;
    if (!TieneParametros(seleccionado)) return base;
    Bicho* b = punto.BichoCursor;
    if (IsValidoPorTipo(b, seleccionado)) {
        const bool forzar = TieneCapacidad(seleccionado, CAPACIDAD_FORZAR_CERRADURAS);
        switch (TipoDe(b)) {
        case K_PUERTA: return GetCursorPuertaBicho(b, seleccionado, forzar, false);
        case TIPO_COMPOR_PUERTA_SECTOR: return GetCursorPuertaSectorBicho(b, seleccionado, forzar);
        default: return CURSOR_TIRA;
        }
    }
    if (LlevaCuerpo(seleccionado) && p != nullptr && p->tipoTerreno == TERRENO_CURSOR_AGUA) return CURSOR_TIRA;
    return base;
}

void AccionCursorTiraMuerto::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        orden.SetTipo(V_DEJA_DE_IR);
    } else if (IsClic(evento, orden)) {
        Bicho* b = punto.BichoCursor;
        if (IsValidoSobreBicho(b, seleccionado)) {
            const bool invulnerable = Sv().IsInvulnerable();
            int32_t tipo = V_NULO;
            switch (TipoDe(b)) {
            case K_VENTANA:
            case K_ACCESO_ESCALA: tipo = V_TIRA_MUERTO; break;
            case K_PUERTA: {
                // Through a closed door that is neither locked, padlocked nor sealed for the torch.
                const DatosPuerta* d = GetDatosPuertaDe(b);
                if (invulnerable || (d != nullptr && d->abribleConSoplete == 0 && d->cerradaConLlave == 0 &&
                                     d->candada == 0 && !d->IsAbierta()))
                    tipo = V_USA_TRANSFER;
                break;
            }
            case TIPO_COMPOR_PUERTA_SECTOR: {
                const DatosPuertaSector* d = GetDatosPuertaSectorDe(b);
                if (invulnerable)
                    tipo = V_ABRE_CIERRA_PUERTA_INTERIOR;
                else if (d != nullptr && d->candada)
                    tipo = TieneCapacidad(seleccionado, CAPACIDAD_CANDADOS) ? V_ABRE_CIERRA_PUERTA_INTERIOR : V_NULO;
                else if (d != nullptr && !d->cerradaPorEvento && !d->bloqueada)
                    tipo = V_ABRE_CIERRA_PUERTA_INTERIOR;
                break;
            }
            case K_HOYO: tipo = LlevaCuerpo(seleccionado) ? V_TIRA_MUERTO : V_NULO; break;
            default: break;
            }
            if (tipo != V_NULO) PonOrdenBicho(orden, tipo, b);
        } else {
            // Even without a floor under the pointer the walk is asked for.
            const int32_t tipo =
                IsSobreAgua(punto.PoligonoSuelo) && LlevaCuerpo(seleccionado) ? V_TIRA_MUERTO_A_POS : V_VETE_A_PUNTO;
            PonOrdenPunto(orden, tipo, punto);
        }
    }
    EnviaOrden(orden, 0);
}

int32_t AccionCursorTiraMuerto::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada);
}

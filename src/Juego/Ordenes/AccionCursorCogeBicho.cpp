#include "Juego/Ordenes/AccionCursorCogeBicho.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {
constexpr int32_t TIPO_MOCHILA = 81;
constexpr int32_t TIPO_ESCALA_PORTATIL = 70;
constexpr int32_t CURSOR_TIRA_CUERPO = 18;

bool AceptaCuerpo(const Bicho* bicho) { return bicho != nullptr && (GetUsosObjetivo(bicho) & USO_ACEPTA_CUERPO) != 0; }

bool IsCuerpoFueraDeCombate(const Bicho* cuerpo) { return (GetEstadoVida(cuerpo) & VIDA_FUERA_DE_COMBATE) != 0; }

bool IsEnAgua(const PoligonoMapa* poligono)
{
    return poligono != nullptr && poligono->tipoTerreno == TERRENO_CURSOR_AGUA;
}
}  // namespace

int32_t AccionCursorCogeBicho::InicializaFila(const int32_t* parametros)
{
    cursor = cursorValido = ordenIr = ordenCoger = 0;
    AccionCursor::Inicializa();
    cursor = parametros[0];
    cursorValido = parametros[1];
    ordenIr = parametros[2];
    ordenCoger = parametros[3];
    return 0;
}

bool AccionCursorCogeBicho::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    if (bicho == nullptr || seleccionado == nullptr) return false;
    ServiciosAccionesCursor& s = GetServiciosAccionesCursor();
    const uint32_t cogidas = GetCogidasObjetivo(bicho);
    if (cogidas & COGIDA_TRANSPORTABLE) return TieneRemolqueLibre(seleccionado);
    if (GetCuerpoCargado(seleccionado) != nullptr) return AceptaCuerpo(bicho);
    if ((cogidas & GetPalabraPersonaje(seleccionado, PALABRA_HABILIDADES_COGER)) == 0) return false;
    if (bicho->GetTipoCompor() == TIPO_MOCHILA) {
        int32_t dueno = 0;
        return s.GetIdentidadDuenoMochila(bicho, dueno) && dueno == GetIdentidadBicho(seleccionado);
    }
    if (bicho->GetTipoCompor() == TIPO_ESCALA_PORTATIL) {
        Bicho* ventana = nullptr;
        return !s.IsEscalaColgadaDeVentana(bicho, ventana) || ventana == seleccionado->GetVentanaEnUso();
    }
    return s.GetValorCompor(bicho) != 0 && !IsEnAgua(bicho->GetPoligono());
}

int32_t AccionCursorCogeBicho::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    if (!punto.IsValido()) return cursor;
    Bicho* cuerpo = GetCuerpoCargado(seleccionado);
    if (cuerpo == nullptr) {
        const bool valido = (punto.BichoCursor != nullptr && IsValidoSobreBicho(punto.BichoCursor, seleccionado)) ||
                            (punto.AreaCursor != nullptr && IsValidoSobreObjeto(punto.AreaCursor, seleccionado));
        return valido ? cursorValido : cursor;
    }
    if (IsCuerpoFueraDeCombate(cuerpo) && (AceptaCuerpo(punto.BichoCursor) || IsEnAgua(punto.PoligonoSuelo))) {
        return CURSOR_TIRA_CUERPO;
    }
    return cursor;
}

void AccionCursorCogeBicho::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) orden.SetTipo(V_DEJA_DE_IR);
        EnviaOrden(orden, 0);
        return;
    }
    if (!IsClic(evento, orden)) return;
    Bicho* objetivo = punto.BichoCursor;
    Bicho* cuerpo = GetCuerpoCargado(seleccionado);
    bool hecho = false;
    if (cuerpo != nullptr) {
        if (AceptaCuerpo(objetivo)) {
            PonOrdenBicho(orden, V_TIRA_MUERTO, objetivo);
            hecho = true;
        } else if (IsEnAgua(punto.PoligonoSuelo) && IsCuerpoFueraDeCombate(cuerpo)) {
            PonOrdenPunto(orden, V_TIRA_MUERTO_A_POS, punto);
            hecho = true;
        }
    } else if (objetivo != nullptr && IsValidoSobreBicho(objetivo, seleccionado)) {
        const uint32_t cogidas = GetCogidasObjetivo(objetivo);
        int32_t tipo = V_COGE_BICHO;
        if (TieneRemolqueLibre(seleccionado)) {
            if (cogidas & COGIDA_CUERPO) {
                tipo = V_COGE_CADAVER;
            } else if (cogidas & COGIDA_TRANSPORTABLE) {
                tipo = V_TRANSPORTA_OBJETO;
            } else if (cogidas & COGIDA_PERRO) {
                tipo = V_COGE_A_BRUNDO;
            }
        }
        PonOrdenBicho(orden, tipo, objetivo);
        hecho = true;
    }
    if (!hecho && ordenIr != 0 && punto.PoligonoSuelo != nullptr) PonOrdenPunto(orden, ordenIr, punto);
    EnviaOrden(orden, 0);
}

bool AccionCursorCogeBicho::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) == 0;
}

int32_t AccionCursorCogeBicho::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) cursor = cursorValido = ordenIr = ordenCoger = 0;
    return SerializaAccion(direccion, flujo, inicializada, cursor, cursorValido, ordenIr, ordenCoger);
}

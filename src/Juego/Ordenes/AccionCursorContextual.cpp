#include "Juego/Ordenes/AccionCursorContextual.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/Area.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/Fachada.h"
#include "Juego/Ordenes/CamposAccionCursor.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasPuertaCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "Juego/Ordenes/ServiciosContextual.h"

namespace {

// Behaviour kinds the rules tell apart.
enum : int32_t {
    K_VENTANA = 1,
    K_PUERTA = 2,
    K_ESCALA = 3,
    K_POSTE_A = 18,
    K_CAJA_FUERTE = 20,
    K_TRAMPOLIN = 21,
    K_VEHICULO = 23,
    K_INTERIOR_VEHICULO = 24,
    K_ASIENTO_CONDUCTOR = 25,
    K_ASIENTO_ARTILLERO = 26,
    K_ESCOTILLA = 27,
    K_CHUSMA = 28,
    K_ALAMBRADA = 31,
    K_CAJA = 43,
    K_ESCONDITE = 51,
    K_PUERTA_SECTOR = 52,
    K_POSTE = 53,
    K_ACCESO_ESCALA = 54,
    K_RADIO_A = 57,
    K_RADIO_B = 58,
    K_CAJA_B = 63,
    K_ESCONDITE_FOSA = 65,
    K_INTERRUPTOR = 68,
    K_ESCALA_PORTATIL = 70,
    K_MOCHILA = 81,
    K_VALLA_ELECTRICA = 91,
    K_ARMARIO = 95,
    K_TELEFONO = 97,
    K_ASIENTO_ESCONDITE = 104,
    K_GANCHO = 105,
    K_ESCALA_SABANA = 122,
};
constexpr int32_t TIPO_OBJETO_TENAZAS = 32;
constexpr int32_t TIPO_OBJETO_SOPLETE = 34;
constexpr int32_t APROXIMACION_SIN_COGER = 7;
constexpr int32_t RESPUESTA_NO_CABE = 9;
// The word of the capability set that holds the window manoeuvres.
constexpr int32_t PALABRA_MODOS_VENTANA = 10;

constexpr uint32_t CLASE_CHUSMA_LIBERABLE = 0x100;
constexpr uint32_t CLASE_HABLA = 0x800;
constexpr uint32_t CLASE_ALAMBRADA = 0x4000;
constexpr uint32_t CLASE_DETONADOR = 0x8000;
constexpr uint32_t VIDA_YA_NO_HABLA = 1u << 25;
constexpr uint32_t HABILIDAD_EXAMINAR = 0x2;
constexpr uint32_t HABILIDAD_DERRIBAR = 0x20000;
constexpr uint32_t HABILIDAD_AMORDAZAR = 0x40000;
constexpr uint32_t HABILIDAD_DETONADORES = 0x800000;
constexpr uint32_t USO_PUERTAS = 0x4;
constexpr uint32_t USO_PUERTAS_SECTOR = 0x400000;

ServiciosAccionesCursor& Sv() { return GetServiciosAccionesCursor(); }

bool IsModoPie(int32_t modo) { return modo == 1 || modo == 11 || modo == 13; }

bool IsEnAgua(const Bicho* b)
{
    const PoligonoMapa* p = b ? b->GetPoligono() : nullptr;
    return p && p->tipoTerreno == TERRENO_AGUA;
}

bool IsAmordazable(const Bicho* b) { return IsEstadoBicho(b, 19) || IsEstadoBicho(b, 33); }

bool GetDatos(const Bicho* b, DatosObjetoCursor& datos) { return GetDatosObjetoCursor(b, datos); }

bool IsEsconditeLleno(const DatosObjetoCursor& d) { return d.ocupantes >= d.capacidad; }

// A carried body that counts as dead: out of action, or gagged.
bool IsCuerpoMuerto(const Bicho* cuerpo)
{
    return cuerpo && ((GetEstadoVida(cuerpo) & VIDA_FUERA_DE_COMBATE) || IsEstadoBicho(cuerpo, 27));
}

// The cursor of a boardable cabin, by its carrier kind.
int32_t CursorHabitaculo(const Bicho* objetivo, const HabitaculoCursor& h, bool conCama)
{
    switch (h.tipo) {
    case 0:
    case 4:
    case 6: return 66;
    case 5: return conCama ? 12 : 66;
    case 1:
    case 9: return 67;
    case HABITACULO_ASCENSOR: return Sv().IsMotorEnMovimiento(objetivo) ? 1 : 12;
    case 15: return conCama ? 1 : 12;
    default: return 12;
    }
}

int32_t OrdenHabitaculo(const Bicho* objetivo, const HabitaculoCursor& h)
{
    switch (h.tipo) {
    case 7:
    case 8: return V_USA_ARMA_ESTATICA;
    case HABITACULO_ASCENSOR: return Sv().IsMotorEnMovimiento(objetivo) ? V_NULO : V_USA_ASCENSOR;
    default: return V_MONTA_VEHICULO;
    }
}

}  // namespace

// ---- The character's words ----

LecturaPersonaje LeePersonaje(Bicho* personaje)
{
    LecturaPersonaje c;
    c.bicho = personaje;
    if (!personaje) return c;
    c.modo = personaje->GetEstadoFisico();
    c.estadoVida = GetEstadoVida(personaje);
    c.conParametros = TieneParametros(personaje);
    if (!c.conParametros) return c;
    c.armas = GetPalabraPersonaje(personaje, PALABRA_ARMAS);
    c.armas2 = GetPalabraPersonaje(personaje, PALABRA_ARMAS2);
    c.habilidadesUso = GetPalabraPersonaje(personaje, PALABRA_HABILIDADES_USO);
    c.habilidadesCoger = GetPalabraPersonaje(personaje, PALABRA_HABILIDADES_COGER);
    c.habilidadesVehiculo = GetPalabraPersonaje(personaje, PALABRA_HABILIDADES_VEHICULO);
    c.estado = GetPalabraPersonaje(personaje, PALABRA_ESTADO);
    c.modosVentana = GetPalabraPersonaje(personaje, PALABRA_MODOS_VENTANA);
    c.habilidades = GetPalabraPersonaje(personaje, PALABRA_HABILIDADES);
    if (const ParametrosPersonaje* p = personaje->GetParametrosPersonaje())
        c.mascaraInterruptores = p->mascaraInterruptores;
    c.cuerpoCargado = GetCuerpoCargado(personaje);
    c.escondite = GetEsconditePersonaje(personaje);
    return c;
}

bool LecturaPersonaje::Conoce(const Bicho* objetivo) const
{
    return conParametros && objetivo && IsConocido(bicho, objetivo);
}

bool IsHabitaculoValido(const Bicho* objetivo, uint32_t habilidadesVehiculo, HabitaculoCursor& habitaculo)
{
    if (!objetivo || (Sv().GetVehiculoObjetivo(objetivo) & habilidadesVehiculo) == 0) return false;
    if (!Sv().GetHabitaculo(objetivo, habitaculo)) return false;
    return habitaculo.pasajerosAlemanes == 0 || habitaculo.ocupado != 0;
}

int32_t GetOrdenSaltoVentana(Bicho* ventana, const LecturaPersonaje& c, bool correr, bool conGancho)
{
    if (!c.conParametros) return V_NULO;
    const DatosVentana* v = GetServiciosInteraccion().GetDatosVentana(ventana);
    if (!v || !PuedeUsarVentanaModo(ventana, c.bicho)) return V_NULO;
    const uint32_t m = c.modosVentana;
    const bool impulso = (m & 0x20u) && PuedeSaltarPorVentana(ventana, c.bicho);
    if (impulso && correr) return V_SALTA_POR_VENTANA_CON_IMPULSO;
    if (conGancho && (m & 0x2000u) && v->enlazada) {
        const DatosVentana* otra = GetServiciosInteraccion().GetDatosVentana(v->enlazada);
        if (otra && otra->cuerda) return V_SALTA_POR_VENTANA_A_GANCHO;
    }
    if ((m & 0x10u) && v->escala) return V_SALTA_POR_VENTANA_A_ESCALA;
    if ((m & 0x2u) && v->cable) return V_SALTA_POR_VENTANA_A_CABLE;
    if ((m & 0x1u) && v->idFachada != -1) return V_SALTA_POR_VENTANA_A_FACHADA;
    if ((m & 0x8u) && v->canalon) return V_SALTA_POR_VENTANA_A_CANALON;
    if (impulso) return V_SALTA_POR_VENTANA_CON_IMPULSO;
    return V_NULO;
}

// ---- The named rules ----

bool AccionCursorContextual::IsUsable(Bicho* t, const LecturaPersonaje& c, const PuntoCursor* punto)
{
    const uint32_t usos = GetUsosObjetivo(t);
    if ((usos & c.habilidadesUso) == 0) return false;
    HabitaculoCursor h;
    if (Sv().GetHabitaculo(t, h) && h.tipo == HABITACULO_ASCENSOR) return !Sv().IsMotorEnMovimiento(t);
    DatosObjetoCursor d;
    const bool conDatos = GetDatos(t, d);
    switch (t->GetTipoCompor()) {
    case K_VENTANA: return PuedeUsarVentanaModo(t, c.bicho) || GetSalidaVentanaPara(t, c.bicho);
    case K_PUERTA: return GetDatosPuertaDe(t) && (c.habilidadesUso & USO_PUERTAS);
    case K_CAJA_FUERTE: return conDatos && d.primerByte == 0 && c.IsConGanzua();
    case K_ALAMBRADA:
    case K_VALLA_ELECTRICA: return conDatos && !d.cortada && !d.bloqueoUso && !(usos & USO_BLOQUEADO);
    case K_CAJA:
    case K_CAJA_B: return conDatos && d.primerByte && c.IsConGanzua();
    case K_ESCONDITE:
    case K_ESCONDITE_FOSA:
    case K_ASIENTO_ESCONDITE: return conDatos && !c.IsEscondido();
    case K_INTERRUPTOR: return conDatos && (c.mascaraInterruptores & d.mascara);
    case K_ESCALA_PORTATIL:
    case K_ESCALA_SABANA:
        if (!punto) return true;
        return d.colocada && (t->GetTipoCompor() != K_ESCALA_SABANA || d.sabana) && !IsEnZonaCogida(t, *punto);
    case K_TELEFONO: return conDatos && d.primerByte == 0;
    case K_GANCHO:
        if (!punto) return true;
        return d.fijado && d.libre && !IsEnZonaCogida(t, *punto);
    default: return true;
    }
}

bool AccionCursorContextual::IsCogible(Bicho* t, const LecturaPersonaje& c, const PuntoCursor* punto)
{
    const uint32_t cogidas = GetCogidasObjetivo(t);
    if ((cogidas & c.habilidadesCoger) == 0) return false;
    if (cogidas & (COGIDA_CUERPO | COGIDA_TRANSPORTABLE)) return TieneRemolqueLibre(c.bicho) && !IsEnAgua(t);
    if (cogidas & COGIDA_PERRO)
        return TieneRemolqueLibre(c.bicho) && !IsEnAgua(t) && !(GetEstadoVida(t) & VIDA_YA_NO_HABLA);
    if (cogidas & COGIDA_NUNCA) return false;
    DatosObjetoCursor d;
    GetDatos(t, d);
    const int32_t tipo = t->GetTipoCompor();
    if ((tipo == K_ESCALA_PORTATIL || tipo == K_ESCALA_SABANA) && punto) {
        const bool colocada = d.colocada && (tipo == K_ESCALA_PORTATIL || d.sabana);
        if (!colocada) return true;
        return IsEnZonaCogida(t, *punto) && !d.IsOcupado();
    }
    if (tipo == K_MOCHILA) {
        int32_t dueno = 0;
        return Sv().GetIdentidadDuenoMochila(t, dueno) && GetIdentidadBicho(c.bicho) == dueno;
    }
    if (tipo == K_GANCHO && punto) {
        if (d.fijado) return IsEnZonaCogida(t, *punto) && !d.IsOcupado();
        return !d.bloqueoRecogida;
    }
    return !IsEnAgua(t);
}

bool AccionCursorContextual::IsExaminable(Bicho* t, const LecturaPersonaje& c)
{
    if (!(c.habilidades & HABILIDAD_EXAMINAR)) return false;
    DatosObjetoCursor d;
    switch (t->GetTipoCompor()) {
    case K_CAJA_FUERTE: return GetDatos(t, d) && (d.primerByte || c.IsConGanzua());
    case K_CAJA: return GetDatos(t, d) && d.primerByte == 0;
    case K_ARMARIO: return true;
    default: return false;
    }
}

bool AccionCursorContextual::IsPuertaDerribable(Bicho* t, const LecturaPersonaje& c)
{
    const DatosPuerta* puerta = GetDatosPuertaDe(t);
    return (c.habilidades & HABILIDAD_DERRIBAR) && puerta && puerta->cerradaConLlave && !puerta->derribada;
}

// ---- Target validity ----

bool AccionCursorContextual::IsValido(Bicho* t, const LecturaPersonaje& c) const
{
    if (!t || !c.bicho || t == c.bicho) return false;
    if (g_InterfazRaton && (g_InterfazRaton->GetFlagsSeleccion(c.bicho) & 0x4)) return false;
    if (IsModoPie(c.modo)) {
        if (GetClasesObjetivo(t) & uint32_t(mascaraObjetivo)) return true;
        const bool chusmaLibre = t->GetTipoCompor() == K_CHUSMA && Sv().GetValorCompor(t) == 1;
        if (IsAmordazable(t) && !chusmaLibre) return (c.habilidades & HABILIDAD_AMORDAZAR) != 0;
        const uint32_t clases = GetClasesObjetivo(t);
        HabitaculoCursor h;
        return IsUsable(t, c, nullptr) || c.Conoce(t) || IsCogible(t, c, nullptr) ||
               IsHabitaculoValido(t, c.habilidadesVehiculo, h) || IsPuertaDerribable(t, c) || IsExaminable(t, c) ||
               ((clases & CLASE_DETONADOR) && (c.habilidades & HABILIDAD_DETONADORES)) ||
               (clases & CLASE_CHUSMA_LIBERABLE) || ((clases & CLASE_HABLA) && !(GetEstadoVida(t) & VIDA_YA_NO_HABLA));
    }
    if (c.modo == 22) return t->GetTipoCompor() == K_VENTANA;
    if (c.modo == 27) {
        if (t->GetTipoCompor() == K_PUERTA) {
            const DatosPuerta* puerta = GetDatosPuertaDe(t);
            return (c.habilidadesUso & USO_PUERTAS) && puerta && (!puerta->soloCanijos || c.IsCanijo());
        }
        if (t->GetTipoCompor() == K_PUERTA_SECTOR) return (c.habilidadesUso & USO_PUERTAS_SECTOR) != 0;
        return (GetUsosObjetivo(t) & USO_ACEPTA_CUERPO) != 0;
    }
    return false;
}

bool AccionCursorContextual::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    return IsValido(bicho, LeePersonaje(seleccionado));
}

bool AccionCursorContextual::IsValidoSobreObjeto(Area* solido, Bicho* seleccionado)
{
    return solido && seleccionado &&
           (PuedeUsarPasoDeTipo4(solido, seleccionado) || PuedeUsarPasoDeTipo1(solido, seleccionado));
}

// ---- Cursors ----

int32_t AccionCursorContextual::GetCursorUsable(Bicho* t, const LecturaPersonaje& c) const
{
    HabitaculoCursor h;
    if (t->GetTipoCompor() != K_ASIENTO_ESCONDITE && IsHabitaculoValido(t, c.habilidadesVehiculo, h))
        return CursorHabitaculo(t, h, true);
    if (GetClasesObjetivo(t) & CLASE_ALAMBRADA) return c.bicho->TieneObjetoDeTipo(TIPO_OBJETO_TENAZAS) ? 78 : 80;
    DatosObjetoCursor d;
    const bool conDatos = GetDatos(t, d);
    switch (t->GetTipoCompor()) {
    case K_VENTANA: return PuedeUsarVentanaModo(t, c.bicho) || GetSalidaVentanaPara(t, c.bicho) ? 74 : 1;
    case K_PUERTA:
        return (c.habilidadesUso & USO_PUERTAS) ? GetCursorPuertaBicho(t, c.bicho, c.IsConGanzua(), true) : 1;
    case K_ESCALA:
    case K_ACCESO_ESCALA:
    case K_ESCALA_PORTATIL:
    case K_GANCHO:
    case K_ESCALA_SABANA: return 71;
    case K_POSTE_A:
    case K_POSTE: return 51;
    case K_CAJA_FUERTE: return conDatos && d.primerByte == 0 && c.IsConGanzua() ? 101 : 1;
    case K_TRAMPOLIN: return 92;
    case K_CAJA:
    case K_CAJA_B: return conDatos && d.primerByte && c.IsConGanzua() ? 101 : 1;
    case K_ESCONDITE:
    case K_ESCONDITE_FOSA:
    case K_ASIENTO_ESCONDITE:
        if (!conDatos || c.IsEscondido()) return 1;
        if (IsEsconditeLleno(d)) return 114;
        return !d.soloCanijos || c.IsCanijo() ? 113 : 114;
    case K_PUERTA_SECTOR:
        return (c.habilidadesUso & USO_PUERTAS_SECTOR) ? GetCursorPuertaSectorBicho(t, c.bicho, c.IsConGanzua()) : 1;
    case K_RADIO_A:
    case K_RADIO_B:
    case K_INTERRUPTOR: return 12;
    case K_TELEFONO: return conDatos && d.primerByte == 0 ? 12 : 1;
    default: return c.Conoce(t) ? 12 : 75;
    }
}

int32_t AccionCursorContextual::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    if (!seleccionado) return cursor;
    int32_t base = cursor;
    if (punto.PoligonoSuelo && (punto.PoligonoSuelo->flags & POLIGONO_AUTOTRANSFER_PEATONES)) base = 64;
    const LecturaPersonaje c = LeePersonaje(seleccionado);
    if (c.estadoVida & VIDA_FUERA_DE_COMBATE) return base;
    Bicho* t = punto.BichoCursor;
    const bool valido = IsValido(t, c);
    if (IsModoPie(c.modo)) {
        if (valido) {
            const uint32_t clases = GetClasesObjetivo(t);
            const int32_t reserva = c.Conoce(t) ? 12 : base;
            if (IsUsable(t, c, &punto)) return GetCursorUsable(t, c);
            if (Sv().GetVehiculoObjetivo(t) & c.habilidadesVehiculo) {
                HabitaculoCursor h;
                return IsHabitaculoValido(t, c.habilidadesVehiculo, h) ? CursorHabitaculo(t, h, false) : 66;
            }
            if (IsCogible(t, c, &punto)) {
                const bool cabe = !t->GetDimCuadricula() || seleccionado->CabeObjeto(t) ||
                                  BuscaObjetoPortadoCompatible(seleccionado, t);
                return cabe ? 16 : 17;
            }
            if (IsExaminable(t, c)) {
                DatosObjetoCursor d;
                const bool conDatos = GetDatos(t, d);
                const int32_t tipo = t->GetTipoCompor();
                const bool ecaja = (tipo == K_CAJA_FUERTE && conDatos && d.primerByte) ||
                                   (tipo == K_CAJA && conDatos && d.primerByte == 0) || tipo == K_ARMARIO;
                return ecaja ? 38 : 1;
            }
            if (((clases & CLASE_HABLA) && !(GetEstadoVida(t) & VIDA_YA_NO_HABLA)) || (clases & CLASE_CHUSMA_LIBERABLE))
                return 176;
            if (IsAmordazable(t)) return 147;
            if ((clases & CLASE_DETONADOR) && (c.habilidades & HABILIDAD_DETONADORES)) return 112;
            if (IsPuertaDerribable(t, c)) return GetCursorPuertaBicho(t, seleccionado, c.IsConGanzua(), true);
            return reserva;
        }
        if (punto.AreaCursor && IsValidoSobreObjeto(punto.AreaCursor, seleccionado)) return 26;
        if (punto.PoligonoSuelo && IsTerrenoAgua(punto.PoligonoSuelo->tipoTerreno) && c.IsNadador()) return 27;
        return base;
    }
    if (c.modo == 22) return valido ? 74 : base;
    if (c.modo == 27) {
        const int32_t tipo = t ? t->GetTipoCompor() : 0;
        if (valido && tipo == K_PUERTA) return GetCursorPuertaBicho(t, seleccionado, c.IsConGanzua(), true);
        if (valido && tipo == K_PUERTA_SECTOR) return GetCursorPuertaSectorBicho(t, seleccionado, c.IsConGanzua());
        const bool sobreAgua = punto.PoligonoSuelo && punto.PoligonoSuelo->tipoTerreno == TERRENO_AGUA;
        if ((valido && (GetUsosObjetivo(t) & USO_ACEPTA_CUERPO)) || (!valido && sobreAgua)) {
            if (c.cuerpoCargado && (GetEstadoVida(c.cuerpoCargado) & VIDA_FUERA_DE_COMBATE)) return 18;
        }
        return base;
    }
    return base;
}

// ---- Orders ----

int32_t AccionCursorContextual::GetOrdenUso(Bicho* t, const LecturaPersonaje& c, bool correr) const
{
    HabitaculoCursor h;
    const int32_t tipo = t->GetTipoCompor();
    if (tipo != K_ASIENTO_ESCONDITE && IsHabitaculoValido(t, c.habilidadesVehiculo, h)) return OrdenHabitaculo(t, h);
    if (GetClasesObjetivo(t) & CLASE_ALAMBRADA)
        return c.bicho->TieneObjetoDeTipo(TIPO_OBJETO_TENAZAS) ? V_CORTA_ALAMBRADA : V_NULO;
    DatosObjetoCursor d;
    const bool conDatos = GetDatos(t, d);
    const int32_t forzar = c.IsConGanzua() ? V_FUERZA_CERRADURA : V_NULO;
    switch (tipo) {
    case K_VENTANA:
        if (c.modo == 22) return V_CUELATE_POR_TRANSFER_DESDE_CANALON;
        if (PuedeUsarVentanaModo(t, c.bicho)) return GetOrdenSaltoVentana(t, c, correr, true);
        return GetSalidaVentanaPara(t, c.bicho) ? V_CUELATE_POR_TRANSFER : V_NULO;
    case K_PUERTA: {
        const DatosPuerta* puerta = GetDatosPuertaDe(t);
        if (!puerta || !PersonajePuedeAbrirCerradura(t, c.bicho)) return V_NULO;
        if (Sv().IsInvulnerable()) return V_USA_TRANSFER;
        if (IsPuertaDerribable(t, c)) return V_DERRIBAR_PUERTA;
        if (puerta->abribleConSoplete) return c.bicho->TieneObjetoDeTipo(TIPO_OBJETO_SOPLETE) ? V_ABRE_CON_SOPLETE : 0;
        if (puerta->cerradaConLlave) return puerta->forzable ? forzar : V_NULO;
        if (puerta->candada) return c.IsConLlave() ? V_ABRE_CON_LLAVE : V_NULO;
        return V_USA_TRANSFER;
    }
    case K_ESCALA:
    case K_ESCALA_PORTATIL:
    case K_ESCALA_SABANA: return V_USA_ESCALA;
    case K_ACCESO_ESCALA: return V_USA_ACCESO_A_ESCALA;
    case K_POSTE: return V_USA_POSTE_CON_CABLE;
    case K_TRAMPOLIN: return V_USA_TRAMPOLIN;
    case K_INTERIOR_VEHICULO: return V_MONTA_INTERIOR_VEHICULO;
    case K_ASIENTO_CONDUCTOR: return V_SIENTATE_EN_CONDUCTOR;
    case K_ASIENTO_ARTILLERO: return V_SIENTATE_EN_ARTILLERO;
    case K_ESCOTILLA: return V_SAL_POR_ESCOTILLA;
    case K_CAJA_FUERTE:
        if (!conDatos) return V_NULO;
        if (d.primerByte) return V_EXAMINA_BICHO;
        return c.IsConGanzua() ? V_ABRE_CAJA_FUERTE : V_NULO;
    case K_CAJA:
    case K_CAJA_B: return conDatos && d.primerByte ? forzar : V_NULO;
    case K_PUERTA_SECTOR:
        return GetOrdenPuertaSector(GetDatosPuertaSectorDe(t), Sv().IsInvulnerable(), c.IsConGanzua(), c.IsConLlave());
    case K_RADIO_A:
    case K_RADIO_B: return V_USA_RADIO;
    case K_INTERRUPTOR: return V_USA_INTERRUPTOR;
    case K_TELEFONO: return V_USA_TELEFONO;
    case K_GANCHO: return V_USA_GARFIO;
    case K_ESCONDITE_FOSA:
        if (IsCuerpoMuerto(c.cuerpoCargado)) return V_TIRA_MUERTO;
        [[fallthrough]];
    case K_ESCONDITE:
    case K_ASIENTO_ESCONDITE:
        if (!conDatos || (d.soloCanijos && !c.IsCanijo()) || c.IsEscondido() || IsEsconditeLleno(d)) return V_NULO;
        return V_ESCONDETE;
    default: return forzar;
    }
}

int32_t AccionCursorContextual::GetOrdenSobreBicho(Bicho* t, const LecturaPersonaje& c, bool correr) const
{
    const int32_t reserva = c.Conoce(t) ? V_ACTUAR_SOBRE : V_NULO;
    if (IsPuertaDerribable(t, c) || IsUsable(t, c, nullptr)) return GetOrdenUso(t, c, correr);
    if (Sv().GetVehiculoObjetivo(t) & c.habilidadesVehiculo) {
        HabitaculoCursor h;
        return IsHabitaculoValido(t, c.habilidadesVehiculo, h) ? OrdenHabitaculo(t, h) : V_NULO;
    }
    if (IsCogible(t, c, nullptr)) {
        const uint32_t cogidas = GetCogidasObjetivo(t);
        if (cogidas & COGIDA_CUERPO) return V_COGE_CADAVER;
        if (cogidas & COGIDA_TRANSPORTABLE) return V_TRANSPORTA_OBJETO;
        if (cogidas & COGIDA_PERRO) return (GetEstadoVida(t) & VIDA_YA_NO_HABLA) ? V_NULO : V_COGE_A_BRUNDO;
        if (c.bicho->CabeObjeto(t) || BuscaObjetoPortadoCompatible(c.bicho, t)) {
            const int32_t tipo = t->GetTipoCompor();
            if (tipo == K_ESCALA_PORTATIL || tipo == K_ESCALA_SABANA || tipo == K_GANCHO) {
                DatosObjetoCursor d;
                return GetDatos(t, d) && d.IsOcupado() ? V_NULO : V_COGE_BICHO;
            }
            if (tipo == K_VEHICULO) return GetTipoAproximacion(t) == APROXIMACION_SIN_COGER ? V_NULO : V_COGE_BICHO;
            return V_COGE_BICHO;
        }
        GetServiciosMuerte().LanzaRespuestaVoz(c.bicho, RESPUESTA_NO_CABE);
        return V_NULO;
    }
    const uint32_t clases = GetClasesObjetivo(t);
    if ((clases & CLASE_CHUSMA_LIBERABLE) && (c.habilidades & HABILIDAD_ARMADO)) return V_LIBERACHUSMA;
    if (IsAmordazable(t)) return V_AMORDAZA;
    if ((clases & CLASE_HABLA) && !(GetEstadoVida(t) & VIDA_YA_NO_HABLA)) return V_INTERACTUO_CONTIGO;
    if ((clases & CLASE_DETONADOR) && (c.habilidades & HABILIDAD_DETONADORES)) return V_DESACTIVA_DETONADOR;
    DatosObjetoCursor d;
    switch (t->GetTipoCompor()) {
    case K_CAJA_FUERTE:
        if (!GetDatos(t, d)) break;
        if (d.primerByte) return V_EXAMINA_BICHO;
        return c.IsConGanzua() ? V_FUERZA_CERRADURA : reserva;
    case K_ARMARIO: return V_EXAMINA_BICHO;
    case K_CAJA:
    case K_CAJA_B:
        if (!GetDatos(t, d)) break;
        if (d.primerByte == 0) return V_EXAMINA_BICHO;
        return c.IsConGanzua() ? V_FUERZA_CERRADURA : reserva;
    default: break;
    }
    return reserva;
}

bool AccionCursorContextual::PonOrdenFachada(Orden& orden, Area* solido, const PuntoCursor& punto)
{
    DescripcionFachada* fachada = GetDescripcionDeSolido(solido);
    if (!fachada || !punto.Transformacion) return false;
    const PuntoPantalla pantalla{static_cast<int32_t>(punto.PuntoPlano[0]), static_cast<int32_t>(punto.PuntoPlano[1])};
    float a[3] = {}, b[3] = {};
    PoligonoMapa* poligonoA = nullptr;
    PoligonoMapa* poligonoB = nullptr;
    if (!(fachada->flags & 0x1u)) fachada->GetPoligonoEnFachada(pantalla, *punto.Transformacion, a, &poligonoA);
    void* objeto = nullptr;
    int32_t tipo = 0;
    fachada->BuscaPuntoEnFachada(pantalla, *punto.Transformacion, b, &objeto, &tipo, &poligonoB);
    if (!poligonoA && !poligonoB) return false;
    const PosMundo posA{a[0], a[1], a[2], poligonoA};
    const PosMundo posB{b[0], b[1], b[2], poligonoB};
    if (tipo == ELEMENTO_VALLA) {
        orden.SetTipo(V_TREPA_PARED_CON_VALLA);
        *orden.Get<ParametrosFachadaValla>() = {posB, posA, fachada, static_cast<Bicho*>(objeto)};
    } else if (tipo == ELEMENTO_CANALON) {
        orden.SetTipo(V_TREPA_PARED_CON_CABLE);
        *orden.Get<ParametrosFachadaCable>() = {posB, posA, fachada, static_cast<Cable*>(objeto)};
    } else {
        orden.SetTipo(V_TREPA_PARED);
        *orden.Get<ParametrosFachada>() = {fachada, posB, posA};
    }
    return true;
}

void AccionCursorContextual::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (!seleccionado) return;
    const LecturaPersonaje c = LeePersonaje(seleccionado);
    if (c.modo == 7 || c.modo == 39 || seleccionado->GetObjetoEnUso()) return;
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        const int32_t m = c.modo;
        if ((m >= 8 && m <= 10) || m == 21 || m == 23 || (m >= 30 && m <= 34) || m == 42) return;
        int32_t tipo = ordenParar;
        if (c.estado & ESTADO_APUNTANDO_POR_TRANSFER)
            tipo = V_DEJA_DE_APUNTAR_POR_TRANSFER;
        else if (c.estado & ESTADO_ASOMADO)
            tipo = V_DEJA_DE_ASOMARTE;
        else if (m == 22)
            tipo = V_DEJA_CANALON;
        else if (c.IsEscondido())
            tipo = V_SAL_DEL_ESCONDITE;
        else if (c.estado & ESTADO_EN_HOYO)
            tipo = V_SAL_DEL_HOYO;
        if (orden.SetTipo(tipo)) EnviaOrden(orden, 0);
        return;
    }
    if (!IsClic(evento, orden)) return;
    const bool correr = orden.correr != 0;
    int32_t tipo = V_NULO;
    if (c.IsEscondido()) {
        const bool mismaEscena = punto.PoligonoSuelo && c.escondite &&
                                 GetEscenaPoligonoCursor(punto.PoligonoSuelo) == c.escondite->GetEscenario();
        if (mismaEscena) {
            orden.SetTipo(V_SAL_DEL_ESCONDITE_CON_ANGULO);
            orden.Get<ParametrosDireccion>()->valor =
                GetAnguloDesdeEscondite(c.escondite, punto.PuntoMundo[0], punto.PuntoMundo[1]);
        } else {
            orden.SetTipo(V_SAL_DEL_ESCONDITE);
        }
        EnviaOrden(orden, 0);
        return;
    }
    Bicho* t = punto.BichoCursor;
    if (IsValido(t, c)) {
        if (t->GetTipoCompor() == K_PUERTA && !PuedeAbrirPuerta(t, seleccionado)) return;
        tipo = GetOrdenSobreBicho(t, c, correr);
        if (tipo == V_NULO) return;
        PonOrdenBicho(orden, tipo, t);
    } else if (punto.AreaCursor && IsValidoSobreObjeto(punto.AreaCursor, seleccionado)) {
        if (PuedeUsarPasoDeTipo1(punto.AreaCursor, seleccionado)) {
            PosMundo a, b;
            if (!GetServiciosContextual().GetPuntosEscalada(punto.AreaCursor, punto, a, b)) return;
            orden.SetTipo(V_ESCALA_MURO);
            *orden.Get<ParametrosDosPuntos>() = {a, b};
        } else if (!PonOrdenFachada(orden, punto.AreaCursor, punto)) {
            return;
        }
        tipo = orden.tipo;
    } else if (punto.PoligonoSuelo) {
        const uint8_t terreno = punto.PoligonoSuelo->tipoTerreno;
        const int32_t m = c.modo;
        if (IsTerrenoAgua(terreno) && c.cuerpoCargado && terreno == TERRENO_AGUA && IsCuerpoMuerto(c.cuerpoCargado))
            tipo = V_TIRA_MUERTO_A_POS;
        else if (IsTerrenoAgua(terreno) && c.IsNadador())
            tipo = V_NADA_A_PUNTO;
        else if (ordenIr != 0 && (IsModoPie(m) || (m >= 16 && m <= 19) || (m >= 25 && m <= 27) || m == 38))
            tipo = ordenIr;
        if (tipo == V_NULO) return;
        PonOrdenPunto(orden, tipo, punto);
    } else {
        return;
    }
    const bool suelta =
        tipo == V_COGE_CADAVER || tipo == V_TRANSPORTA_OBJETO || tipo == V_MONTA_VEHICULO || tipo == V_NADA_A_PUNTO;
    EnviaOrden(orden, suelta ? 1 : 0);
}

bool AccionCursorContextual::IsCancelablePorClicDerecho(Bicho*) { return cancelable != 0; }

int32_t AccionCursorContextual::InicializaFila(const int32_t* parametros)
{
    cursor = reservado = ordenIr = ordenParar = mascaraObjetivo = 0;
    cancelable = 0;
    AccionCursor::Inicializa();
    // The row gives the target mask third, before the two orders.
    cursor = parametros[0];
    reservado = parametros[1];
    mascaraObjetivo = parametros[2];
    ordenIr = parametros[3];
    ordenParar = parametros[4];
    cancelable = static_cast<uint8_t>(parametros[5] != 0);
    return inicializada ? 0 : 1;
}

int32_t AccionCursorContextual::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) {
        cursor = reservado = ordenIr = ordenParar = mascaraObjetivo = 0;
        cancelable = 0;
    }
    const int32_t resultado = SerializaAccion(direccion, flujo, inicializada, cursor, reservado, ordenIr, ordenParar,
                                              mascaraObjetivo, cancelable);
    if (direccion) return resultado;
    if (resultado == 0 && (!inicializada || (IsCursorCargable(cursor) && IsTipoOrdenCargable(ordenIr) &&
                                             IsTipoOrdenCargable(ordenParar) && IsFlagCargable(cancelable))))
        return 0;
    // A damaged save leaves the action uninitialised.
    inicializada = 0;
    cursor = reservado = ordenIr = ordenParar = mascaraObjetivo = 0;
    cancelable = 0;
    return 1;
}

#include "Juego/Interfaz/ControlConsola.h"

#include <algorithm>
#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Interfaz/FicheroInterfaz.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Ordenes/BotonItem.h"

// ---- Pad arithmetic ----

int32_t LimitaEjePad(int32_t valor) { return std::clamp(valor, -127, 128); }

uint32_t GradosAAngulo(float grados)
{
    const double vueltas = static_cast<double>(grados) / 360.0;
    const double unidades = std::fmod(vueltas, 1.0) * 4294967296.0;
    return static_cast<uint32_t>(static_cast<int64_t>(unidades));
}

float DesviacionPad(int32_t x, int32_t y) { return std::sqrt(float(x) * float(x) + float(y) * float(y)); }

float DireccionPadGrados(int32_t x, int32_t y)
{
    float a = std::atan2(float(-y), float(x)) * 180.0f / 3.14159265358979f;
    if (a < 0.0f) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

uint32_t DireccionPadAngulo(int32_t x, int32_t y) { return GradosAAngulo(DireccionPadGrados(x, y)); }

// ---- Tables ----

namespace {

const FilaAccionContextual kAccionesContextuales[NUM_ACCIONES_CONTEXTUALES] = {
    {60, 0, 0, 0x4, V_USA_TRANSFER, true},
    {74, 0, 0, 0x20, V_SALTA_POR_TRANSFER, true},
    {74, 0, 0, 0x8, V_CUELATE_POR_TRANSFER, true},
    {74, 0, 0, 0, V_CUELATE_POR_TRANSFER_DESDE_CABLE, true},
    {15, 0, 0xFFFEFFFE, 0, V_COGE_BICHO, false},
    {71, 0, 0, 0x40, V_USA_ESCALA, false},
    {71, 0, 0, 0x200000, V_USA_ACCESO_A_ESCALA, false},
    {15, 0, 0x1, 0, V_COGE_CADAVER, false},
    {67, 0, 0, 0x4, V_USA_TRANSFER_SUMERGIDO, true},
    {56, 0, 0, 0x8, V_ASOMATE_A_TRANSFER, true},
    {56, 0, 0, 0x4, V_ASOMATE_A_TRANSFER, true},
    {56, 0, 0, 0x40, V_ASOMATE_A_TRANSFER, true},
    {56, 0, 0, 0x200000, V_ASOMATE_A_TRANSFER, true},
    {56, 0, 0, 0, V_ASOMATE_A_TRANSFER_EN_CABLE, true},
    {101, 0, 0, 0x800, V_ABRE_CAJA_FUERTE, true},
    {12, 0, 0, 0x10000, V_USA_ASCENSOR, false},
    {101, 0, 0, 0x4, V_FUERZA_CERRADURA, true},
    {101, 0, 0, 0x8000000, V_FUERZA_CAJA, true},
    {113, 0, 0, 0x80000, V_ESCONDETE, false},
    {78, 0, 0, 0x10000000, V_CORTA_ALAMBRADA, true},
    {81, 0, 0, 0x4, V_ABRE_CON_SOPLETE, true},
    {60, 0, 0, 0x400000, V_ABRE_CIERRA_PUERTA_INTERIOR, true},
    {60, 0, 0, 0x400000, V_ABRE_CIERRA_PUERTA_INTERIOR, true},
    {12, 0, 0, 0x800000, V_USA_RADIO, false},
    {12, 0, 0, 0x4000000, V_USA_INTERRUPTOR, false},
    {51, 0, 0, 0x1000000, V_USA_POSTE_CON_CABLE, true},
    {66, 0, 0, 0x8000000B, V_MONTA_VEHICULO, true},
    {67, 0, 0, 0x80000084, V_MONTA_VEHICULO, true},
    {35, 0, 0, 0x100, V_SALTA_VALLA, false},
    {26, 0, 0, 0, V_TREPA_PARED, true},
};

// Row tests of the item table.
enum : int32_t {
    PRUEBA_NINGUNA = 0,
    PRUEBA_SENUELO_ACTIVO,  // first state word, bit 2
    PRUEBA_SENUELO_INACTIVO,  // first state word, bit 3
    PRUEBA_TRAJE_BUZO,  // suit kind 1
    PRUEBA_TRAJE_NIEVE,  // suit kind 0
    PRUEBA_PUEDE_EMERGER,  // second state word, bit 6
    PRUEBA_PUEDE_SUMERGIRSE  // second state word, bit 7
};

using K = ClavesItem;

const AccionInventario kAccionesInventario[NUM_ACCIONES_INVENTARIO] = {
    {K::PISTOLA, V_DESENFUNDA_PISTOLA, 0, 0, 6, true, PRUEBA_NINGUNA},
    {K::RIFLE, V_DESENFUNDA_RIFLE, 0, 0, 8, true, PRUEBA_NINGUNA},
    {K::ZODIAK, V_SUELTA_BICHO_DESDE_JUEGO, 1, 5, 4, false, PRUEBA_NINGUNA},
    {K::CUCHILLO, 0, 0, 0, 7, true, PRUEBA_NINGUNA},
    {K::SENUELO_ENCENDIDO, V_DESACTIVA_SENUELO, 0, 0, 0, false, PRUEBA_SENUELO_ACTIVO},
    {K::SENUELO_APAGADO, V_ACTIVA_SENUELO, 0, 0, 0, false, PRUEBA_SENUELO_INACTIVO},
    {K::GRANADA, 0, 0, 0, 23, true, PRUEBA_NINGUNA},
    {K::BOMBA_GAS, 0, 0, 0, 61, true, PRUEBA_NINGUNA},
    {K::BAZOOKA, V_DESENFUNDA_BAZOOKA, 0, 0, 24, true, PRUEBA_NINGUNA},
    {K::SILBATO, V_USA_SILBATO, 0, 0, 27, false, PRUEBA_NINGUNA},
    {K::BOMBA_ACTIVABLE, V_PON_BOMBA_ACT_EN_POSICION, 2, 7, 2, false, PRUEBA_NINGUNA},
    {K::BOMBA_TIEMPO, V_PON_BOMBA_TIEMPO_EN_POSICION, 2, 6, 1, false, PRUEBA_NINGUNA},
    {K::MINA, V_PON_MINA_EN_POSICION, 2, 39, 28, false, PRUEBA_NINGUNA},
    {K::MINA_CONTRA_CARRO, V_PON_MINACONTRACARRO_EN_POSICION, 2, 40, 29, false, PRUEBA_NINGUNA},
    {K::PONER_TRAJE_BUZO, V_PONTE_TRAJE_BUZO, 0, 0, 32, false, PRUEBA_NINGUNA},
    {K::QUITAR_TRAJE_BUZO, V_QUITAR_TRAJE, 0, 0, 0, false, PRUEBA_TRAJE_BUZO},
    {K::GOLPEAR, 0, 0, 0, 0, true, PRUEBA_NINGUNA},
    {K::LANZAR_TABACO, 0, 0, 0, 38, true, PRUEBA_NINGUNA},
    {K::METRALLETA, V_DESENFUNDA_METRALLETA, 0, 0, 41, true, PRUEBA_NINGUNA},
    {K::RIFLE_CORTO, V_DESENFUNDA_RIFLECORTO, 0, 0, 42, true, PRUEBA_NINGUNA},
    {K::PONER_TRAJE_NIEVE, V_PONTE_TRAJENIEVE, 0, 0, 47, false, PRUEBA_NINGUNA},
    {K::QUITAR_TRAJE_NIEVE, V_QUITAR_TRAJE, 0, 0, 0, false, PRUEBA_TRAJE_NIEVE},
    {K::EMERGER, V_EMERGE, 0, 0, 0, false, PRUEBA_PUEDE_EMERGER},
    {K::SUMERGIR, V_SUMERGETE, 0, 0, 0, false, PRUEBA_PUEDE_SUMERGIRSE},
};

const FilaOrdenObjetivo kOrdenesObjetivo[NUM_ORDENES_OBJETIVO] = {
    {K::PISTOLA, 2, V_DISPARA_PISTOLA_A_BICHO, V_DISPARA_PISTOLA_A_DUMMY, V_DISPARA_PISTOLA_A_POSICION},
    {K::METRALLETA, 2, V_DISPARA_METRALLETA_A_BICHO, V_DISPARA_METRALLETA_A_DUMMY, V_DISPARA_METRALLETA_A_POSICION},
    {K::RIFLE_CORTO, 2, V_DISPARA_RIFLECORTO_A_BICHO, V_DISPARA_RIFLECORTO_A_DUMMY, V_DISPARA_RIFLECORTO_A_POSICION},
    {K::ARPON, 2, V_DISPARA_ARPON_A_BICHO, V_DISPARA_ARPON_A_DUMMY, V_DISPARA_ARPON_A_POSICION},
    {K::RIFLE, 2, V_DISPARA_RIFLE_A_BICHO, V_DISPARA_RIFLE_A_DUMMY, V_DISPARA_RIFLE_A_POSICION},
    {K::CUCHILLO, 4, V_ACUCHILLA, 0, 0},
    {K::PINTALABIOS, 8, V_DISTRAE_A_BICHO, 0, 0},
    {K::ESPIA_MIRAR, 8, V_DISTRAE_A_BICHO, 0, 0},
    {K::BAZOOKA, 2, V_DISPARA_BAZOOKA_A_BICHO, V_DISPARA_BAZOOKA_A_DUMMY, V_DISPARA_BAZOOKA_A_POSICION},
    {K::GRANADA, 0, 0, 0, V_LANZA_GRANADA},
    {K::BOMBA_GAS, 0, 0, 0, V_LANZA_BOMBA_GAS},
    {K::LANZAR_TABACO, 0, 0, 0, V_LANZARTABACO},
    {K::PEGARSE_A_BICHO, 4, V_PEGATE_A_BICHO, 0, 0},
    {K::GOLPEAR, 4, V_ATONTA, 0, 0},
};

const FilaOrdenObjetivo* BuscaFilaObjetivo(int32_t clave)
{
    for (const FilaOrdenObjetivo& f : kOrdenesObjetivo)
        if (f.clave == clave) return &f;
    return nullptr;
}

bool Aplica(uint32_t mascara, uint32_t palabra) { return (mascara & palabra) != 0; }

}  // namespace

const FilaAccionContextual& GetFilaAccionContextual(int32_t fila)
{
    return kAccionesContextuales[std::clamp(fila, 0, NUM_ACCIONES_CONTEXTUALES - 1)];
}

bool BuscaFilaAccionContextual(int32_t fila, uint32_t palabra1, uint32_t palabra2, uint32_t palabra3)
{
    if (fila < 0 || fila >= NUM_ACCIONES_CONTEXTUALES) return false;
    const FilaAccionContextual& f = kAccionesContextuales[fila];
    if (f.mascara1 == 0 && f.mascara2 == 0 && f.mascara3 == 0) return true;
    return Aplica(f.mascara1, palabra1) || Aplica(f.mascara3, palabra3) || Aplica(f.mascara2, palabra2);
}

const AccionInventario& GetAccionInventarioFila(int32_t fila)
{
    return kAccionesInventario[std::clamp(fila, 0, NUM_ACCIONES_INVENTARIO - 1)];
}

const AccionInventario* BuscaAccionInventario(const ParametrosPersonaje* datos, int32_t clave)
{
    for (const AccionInventario& f : kAccionesInventario) {
        if (f.clave != clave) continue;
        if (f.bitHabilidad == 0 || (datos != nullptr && datos->IsCapacidad(f.bitHabilidad))) return &f;
    }
    return nullptr;
}

int32_t GetOrdenAccionInventario(int32_t clave)
{
    for (const AccionInventario& f : kAccionesInventario)
        if (f.clave == clave) return f.orden;
    return 0;
}

bool PasaPruebaInventario(const AccionInventario& fila, const ParametrosPersonaje& datos)
{
    switch (fila.prueba) {
    case PRUEBA_SENUELO_ACTIVO: return (datos.banderasEstado & 0x4u) != 0;
    case PRUEBA_SENUELO_INACTIVO: return (datos.banderasEstado & 0x8u) != 0;
    case PRUEBA_TRAJE_BUZO: return datos.tipoTraje == 1;
    case PRUEBA_TRAJE_NIEVE: return datos.tipoTraje == 0;
    case PRUEBA_PUEDE_EMERGER: return (datos.salidasVentana & 0x40u) != 0;
    case PRUEBA_PUEDE_SUMERGIRSE: return (datos.salidasVentana & 0x80u) != 0;
    default: return true;
    }
}

const FilaOrdenObjetivo& GetFilaOrdenObjetivo(int32_t fila)
{
    return kOrdenesObjetivo[std::clamp(fila, 0, NUM_ORDENES_OBJETIVO - 1)];
}
int32_t GetMascaraObjetivo(int32_t clave)
{
    const FilaOrdenObjetivo* f = BuscaFilaObjetivo(clave);
    return f != nullptr ? f->mascara : 0;
}
int32_t GetOrdenSobreBicho(int32_t clave)
{
    const FilaOrdenObjetivo* f = BuscaFilaObjetivo(clave);
    return f != nullptr ? f->ordenBicho : 0;
}
int32_t GetOrdenSobreDummy(int32_t clave)
{
    const FilaOrdenObjetivo* f = BuscaFilaObjetivo(clave);
    return f != nullptr ? f->ordenDummy : 0;
}
int32_t GetOrdenSobrePosicion(int32_t clave)
{
    const FilaOrdenObjetivo* f = BuscaFilaObjetivo(clave);
    return f != nullptr ? f->ordenPosicion : 0;
}

uint32_t RumboObjetivo(uint32_t rumbo, float x0, float y0, float x1, float y1)
{
    const float grados = std::atan2(y1 - y0, x1 - x0) * 180.0f / 3.14159265358979f;
    const uint32_t direccion = GradosAAngulo(grados < 0.0f ? grados + 360.0f : grados);
    return rumbo - direccion;
}

void OrdenaPorRumbo(std::vector<EntradaObjetivo>& lista)
{
    bool cambio = true;
    while (cambio) {
        cambio = false;
        for (size_t i = 1; i < lista.size(); ++i) {
            if (lista[i - 1].rumbo > lista[i].rumbo) {
                std::swap(lista[i - 1], lista[i]);
                cambio = true;
            }
        }
    }
}

void ProyectaEnVisor(const EscalaPantalla& e, float x, float y, int32_t pixel[2])
{
    pixel[0] = static_cast<int32_t>((x - e.origenX) * e.escala);
    pixel[1] = static_cast<int32_t>((y - e.origenY) * e.escala);
}

void DesproyectaDeVisor(const EscalaPantalla& e, const int32_t pixel[2], float punto[2])
{
    punto[0] = float(pixel[0]) * e.inversa + e.origenX;
    punto[1] = float(pixel[1]) * e.inversa + e.origenY;
}

Bicho* AccionContextual::GetBichoReferido() const
{
    if (objetivo != nullptr) return objetivo;
    if (conArea) return static_cast<Bicho*>(area.objeto);
    return nullptr;
}

// ---- ControlConsola ----

ControlConsola::ControlConsola(EntornoConsola* e) : entorno(e != nullptr ? e : &vacio) {}

int32_t ControlConsola::Inicializa(float moverse, float correr, uint8_t soloUno)
{
    Libera();
    modo = MODO_NINGUNO;
    submodoCamara = subestadoConduce = subestadoEleccion = 0;
    bloqueoStick = 0;
    giroMirada = inclinacionMirada = 0;
    equipo.fill(0);
    numEquipo = 0;
    seleccionEquipo = ultimaAplicada = -1;
    visorSigue = 0;
    mostradasAccion = mostradasObjeto = 0;
    seleccionAccion = seleccionObjeto = -1;
    claveArmada = 0;
    cercanos.fill(0);
    marcaIntercambio = seleccionCercano = ultimoAbierto = -1;
    numCercanos = 0;
    for (int32_t identidad : entorno->GetIdentidadesPaneles()) {
        if (numEquipo >= MAX_EQUIPO) break;
        equipo[static_cast<size_t>(numEquipo++)] = identidad;
    }
    selector.Asocia(this);
    umbralMoverse = moverse;
    umbralCorrer = correr;
    unSoloBicho = soloUno;
    configurado = 1;
    return 0;
}

void ControlConsola::Libera()
{
    selector.Vacia();
    acciones.clear();
    accionesObjetos.clear();
    configurado = 0;
}

Bicho* ControlConsola::Personaje() const { return entorno->GetBicho(); }

ParametrosPersonaje* ControlConsola::Datos() const
{
    Bicho* b = Personaje();
    return b != nullptr ? b->GetParametrosPersonaje() : nullptr;
}

LayoutInterfaz* ControlConsola::Layout() const { return entorno->GetLayout(); }

void ControlConsola::Envia(Orden& orden) { entorno->EnviaOrden(orden); }

void ControlConsola::Envia(int32_t tipo, int32_t correr)
{
    Orden orden;
    if (!orden.SetTipo(tipo)) return;
    orden.correr = correr;
    Envia(orden);
}

void ControlConsola::SigueSiHaceFalta(Bicho* bicho)
{
    if (visorSigue) return;
    entorno->SigueBicho(bicho);
    visorSigue = 1;
}

void ControlConsola::Reanuda() { SetModo(Personaje() != nullptr ? MODO_CONDUCE : MODO_NINGUNO); }

void ControlConsola::SetModo(int32_t nuevo, int32_t boton)
{
    SaleModo(modo);
    bloqueoStick = 0;
    modo = nuevo;
    EntraModo(nuevo, boton);
}

void ControlConsola::EntraModo(int32_t nuevo, int32_t boton)
{
    switch (nuevo) {
    case MODO_CONDUCE: {
        visorSigue = 0;
        ParametrosPersonaje* datos = Datos();
        Bicho* b = Personaje();
        const bool ocupado = datos != nullptr && b != nullptr && b->GetObjetoEnUso() != nullptr;
        subestadoConduce = ocupado ? 1 : 0;
        if (ocupado) giroMirada = inclinacionMirada = 0;
        break;
    }
    case MODO_CAMARA:
        entorno->DetieneVisor();
        visorSigue = 0;
        if (boton >= 4 && boton <= 7) submodoCamara = 0;
        if (boton == 10) {
            submodoCamara = 1;
            bloqueoStick = 0;
        }
        break;
    case MODO_EQUIPO: MuestraEquipo(); break;
    case MODO_CONTEXTO:
        BuscaAccionesContextuales();
        MuestraAccionesContextuales(true);
        break;
    case MODO_OBJETOS:
        BuscaAccionesObjetos();
        MuestraAccionesObjetos(true);
        break;
    case MODO_OBJETIVO: {
        if (const int32_t orden = GetOrdenAccionInventario(claveArmada); orden != 0) Envia(orden);
        if (!selector.Inicia(claveArmada, Personaje())) SetModo(MODO_CONDUCE);
        break;
    }
    case MODO_INTERCAMBIO:
        seleccionCercano = ultimoAbierto = -1;
        ReconstruyeCercanos();
        MuestraCercanos(true);
        entorno->AbreInventario(Personaje());
        subestadoEleccion = 0;
        break;
    default: break;
    }
}

void ControlConsola::SaleModo(int32_t viejo)
{
    switch (viejo) {
    case MODO_EQUIPO:
        if (LayoutInterfaz* l = Layout()) l->MuestraPanelCaras(nullptr, 0, -1);
        AplicaSeleccionEquipo();
        break;
    case MODO_CONTEXTO:
        MuestraAccionesContextuales(false);
        EjecutaAccionContextual(seleccionAccion);
        mostradasAccion = 0;
        seleccionAccion = -1;
        break;
    case MODO_OBJETOS:
        MuestraAccionesObjetos(false);
        if (seleccionObjeto >= 0 && seleccionObjeto < static_cast<int32_t>(accionesObjetos.size()) &&
            accionesObjetos[static_cast<size_t>(seleccionObjeto)].apuntada)
            claveArmada = accionesObjetos[static_cast<size_t>(seleccionObjeto)].clave;
        EjecutaAccionObjeto(seleccionObjeto);
        mostradasObjeto = 0;
        seleccionObjeto = -1;
        break;
    case MODO_INTERCAMBIO:
        marcaIntercambio = -1;
        MuestraCercanos(false);
        break;
    default: break;
    }
}

void ControlConsola::AplicaSeleccionEquipo()
{
    if (seleccionEquipo == ultimaAplicada) return;
    claveArmada = 0;
    if (seleccionEquipo >= 0 && seleccionEquipo < numEquipo) {
        const int32_t identidad = equipo[static_cast<size_t>(seleccionEquipo)];
        if (identidad == entorno->GetIdentidadActual() && Personaje() != nullptr)
            entorno->CentraEnBicho(Personaje());
        else
            entorno->SeleccionaIdentidad(identidad);
    }
    ultimaAplicada = seleccionEquipo;
}

void ControlConsola::MuestraEquipo()
{
    LayoutInterfaz* l = Layout();
    if (l == nullptr) return;
    std::array<int32_t, MAX_EQUIPO> caras{};
    for (int32_t i = 0; i < numEquipo; ++i)
        caras[static_cast<size_t>(i)] = entorno->GetCaraIdentidad(equipo[static_cast<size_t>(i)]);
    l->MuestraPanelCaras(caras.data(), numEquipo, seleccionEquipo);
}

void ControlConsola::MuestraCercanos(bool mostrar)
{
    LayoutInterfaz* l = Layout();
    if (l == nullptr) return;
    if (!mostrar) {
        l->MuestraPanelCaras(nullptr, 0, -1);
        return;
    }
    std::array<int32_t, MAX_EQUIPO> caras{};
    for (int32_t i = 0; i < numCercanos; ++i)
        caras[static_cast<size_t>(i)] = entorno->GetCaraIdentidad(cercanos[static_cast<size_t>(i)]);
    l->MuestraPanelCaras(caras.data(), numCercanos, seleccionCercano);
}

void ControlConsola::ReconstruyeCercanos()
{
    numCercanos = 0;
    Bicho* b = Personaje();
    if (b == nullptr) return;
    cercanos[0] = entorno->GetIdentidadActual();
    numCercanos = 1;
    PosMundo pos;
    uint32_t angulo = 0;
    if (!entorno->GetPosicion(b, pos, angulo) || pos.poligono == nullptr) return;
    for (int32_t identidad : entorno->GetIdentidadesPaneles()) {
        Bicho* otro = entorno->GetBichoIdentidad(identidad);
        if (otro == nullptr || otro == b || numCercanos >= MAX_EQUIPO) continue;
        if (entorno->IsAlAlcanceYVisible(b, otro, DISTANCIA_CUAD_CERCANOS))
            cercanos[static_cast<size_t>(numCercanos++)] = identidad;
    }
}

int32_t ControlConsola::Navega(int32_t seleccion, int32_t mostradas, int32_t boton)
{
    switch (boton) {
    case 4:
    case 5: return -1;
    case 6:
        if (mostradas <= 0) return seleccion;
        return seleccion <= 0 ? mostradas - 1 : seleccion - 1;
    case 7:
        if (mostradas <= 0) return seleccion;
        return seleccion >= mostradas - 1 ? 0 : seleccion + 1;
    default: return seleccion;
    }
}

int32_t ControlConsola::PasoStick()
{
    if (DesviacionPad(pad.x, pad.y) <= UMBRAL_LISTA) {
        bloqueoStick = 0;
        return 0;
    }
    if (bloqueoStick) return 0;
    bloqueoStick = 1;
    const float a = DireccionPadGrados(pad.x, pad.y);
    if (a >= 60.0f && a <= 120.0f) return 1;
    if (a > 120.0f && a < 240.0f) return 2;
    if (a >= 240.0f && a < 300.0f) return 3;
    return 4;
}

void ControlConsola::ProcesaMensaje(int32_t tipo, int32_t boton, const EstadoPad& estado)
{
    pad = estado;
    const bool pulsa = tipo == MENSAJE_PAD_PULSADO, suelta = tipo == MENSAJE_PAD_SOLTADO;
    if (!pulsa && !suelta) return;
    switch (modo) {
    case MODO_NINGUNO:
        if (pulsa && ((boton >= 4 && boton <= 7) || boton == 10))
            SetModo(MODO_CAMARA, boton);
        else if (pulsa && boton == 9)
            SetModo(MODO_EQUIPO, boton);
        break;
    case MODO_CONDUCE: {
        if (!pulsa) break;
        Bicho* b = Personaje();
        const bool enVehiculo = b != nullptr && entorno->IsEnVehiculo(b);
        if (subestadoConduce == 0) {
            if (boton == 0 && !enVehiculo) return SetModo(MODO_OBJETOS, boton);
            if (boton == 1 && !enVehiculo && claveArmada != 0) return SetModo(MODO_OBJETIVO, boton);
            if (boton == 2 && !enVehiculo) return SetModo(MODO_CONTEXTO, boton);
            if (boton == 3) return OrdenAgacharse();
        }
        if ((boton >= 4 && boton <= 7) || boton == 10)
            SetModo(MODO_CAMARA, boton);
        else if (boton == 9)
            SetModo(MODO_EQUIPO, boton);
        break;
    }
    case MODO_CAMARA:
        if (submodoCamara == 0) {
            if (pulsa && boton == 9) {
                if (pad.Pulsado(10))
                    OrdenParada();
                else
                    SetModo(MODO_EQUIPO, boton);
            } else if (pulsa && boton == 10) {
                SetModo(MODO_CAMARA, boton);
            }
        } else {
            if (pulsa && boton == 1)
                OrdenTeletransporte();
            else if (pulsa && (boton == 2 || boton == 3))
                entorno->CambiaEscenario(boton == 3);
            else if (pulsa && (boton == 4 || boton == 5)) {
                if (entorno->IsEscenarioGirable() && entorno->PuedeZoom()) entorno->ZoomMovimiento(boton == 4);
            } else if (pulsa && boton == 9)
                OrdenParada();
            else if (suelta && boton == 10)
                SetModo(seleccionEquipo >= 0 ? MODO_CONDUCE : MODO_NINGUNO);
        }
        break;
    case MODO_EQUIPO:
        if (pulsa && boton == 4) {
            seleccionEquipo = marcaIntercambio = -1;
            MuestraEquipo();
        } else if (pulsa && boton == 5) {
            marcaIntercambio = seleccionEquipo;
            MuestraEquipo();
        } else if (pulsa && (boton == 6 || boton == 7)) {
            seleccionEquipo = Navega(seleccionEquipo, numEquipo, boton);
            marcaIntercambio = -1;
            MuestraEquipo();
        } else if (suelta && boton == 9) {
            if (marcaIntercambio >= 0) {
                SetModo(MODO_INTERCAMBIO);
            } else {
                SetModo(seleccionEquipo >= 0 ? MODO_CONDUCE : MODO_NINGUNO);
            }
        }
        break;
    case MODO_CONTEXTO:
        if (pulsa && boton >= 4 && boton <= 7)
            CambiaSeleccionAccion(boton);
        else if (suelta && boton == 2)
            SetModo(MODO_CONDUCE);
        break;
    case MODO_OBJETOS:
        if (pulsa && boton >= 4 && boton <= 7)
            CambiaSeleccionObjeto(boton);
        else if (suelta && boton == 0)
            SetModo(MODO_CONDUCE);
        break;
    case MODO_OBJETIVO: selector.ProcesaMensaje(tipo, boton); break;
    case MODO_INTERCAMBIO:
        if (pulsa && pad.Pulsado(10)) break;
        if (subestadoEleccion == 0) {
            if (pulsa && boton == 9 && numCercanos >= 2) {
                subestadoEleccion = 1;
                seleccionCercano = 1;
                MuestraCercanos(true);
            }
        } else if (pulsa && boton == 4) {
            seleccionCercano = -1;
            MuestraCercanos(true);
        } else if (pulsa && boton == 6) {
            if (seleccionCercano == 1) {
                if (numCercanos > 2) seleccionCercano = numCercanos - 1;
            } else if (seleccionCercano > 1) {
                --seleccionCercano;
            } else {
                seleccionCercano = numCercanos - 1;
            }
            MuestraCercanos(true);
        } else if (pulsa && boton == 7) {
            seleccionCercano = seleccionCercano < 1 || seleccionCercano >= numCercanos - 1 ? 1 : seleccionCercano + 1;
            MuestraCercanos(true);
        } else if (suelta && boton == 9) {
            subestadoEleccion = 0;
            if (seleccionCercano > 0 && seleccionCercano != ultimoAbierto) {
                entorno->AbreIntercambio(Personaje(),
                                         entorno->GetBichoIdentidad(cercanos[static_cast<size_t>(seleccionCercano)]));
                ultimoAbierto = seleccionCercano;
            }
        }
        break;
    default: break;
    }
}

void ControlConsola::Actualiza(const EstadoPad& estado)
{
    pad = estado;
    pad.x = LimitaEjePad(pad.x);
    pad.y = LimitaEjePad(pad.y);
    if (LayoutInterfaz* l = Layout()) {
        if (claveArmada != 0 && BuscaAccionInventario(Datos(), claveArmada) != nullptr && Personaje() != nullptr) {
            l->MuestraObjeto(claveArmada);
        } else {
            if (claveArmada != 0 && Personaje() != nullptr) claveArmada = 0;
            l->OcultaObjeto();
        }
    } else if (claveArmada != 0 && Personaje() != nullptr && BuscaAccionInventario(Datos(), claveArmada) == nullptr) {
        claveArmada = 0;
    }
    switch (modo) {
    case MODO_CONDUCE: ActualizaConduce(); break;
    case MODO_CAMARA: ActualizaCamara(); break;
    case MODO_EQUIPO: ActualizaListaEquipo(); break;
    case MODO_CONTEXTO: SeleccionaAccionConStick(); break;
    case MODO_OBJETOS: SeleccionaObjetoConStick(); break;
    case MODO_OBJETIVO: selector.Actualiza(pad); break;
    default: break;
    }
}

void ControlConsola::ActualizaListaEquipo()
{
    switch (PasoStick()) {
    case 1: seleccionEquipo = marcaIntercambio = -1; break;
    case 2:
        seleccionEquipo = Navega(seleccionEquipo, numEquipo, 6);
        marcaIntercambio = -1;
        break;
    case 3: marcaIntercambio = seleccionEquipo; break;
    case 4:
        seleccionEquipo = Navega(seleccionEquipo, numEquipo, 7);
        marcaIntercambio = -1;
        break;
    default: return;
    }
    MuestraEquipo();
}

namespace {
// One look step within its limits: a step that leaves them sets the nearer limit.
uint32_t PasoMirada(uint32_t actual, float paso, float minimo, float maximo)
{
    const float grados = float(static_cast<int32_t>(actual)) * 360.0f / 4294967296.0f;
    const float nuevo = std::clamp(grados + paso, minimo, maximo);
    return static_cast<uint32_t>(static_cast<int32_t>(std::lround(double(nuevo) * 4294967296.0 / 360.0)));
}
}  // namespace

void ControlConsola::ActualizaConduce()
{
    Bicho* b = Personaje();
    ParametrosPersonaje* datos = Datos();
    if (subestadoConduce == 1) {
        if (datos != nullptr && b->GetObjetoEnUso() == nullptr) {
            subestadoConduce = 0;
            return;
        }
        if (pad.x > 100) giroMirada = PasoMirada(giroMirada, -3.0f, -45.0f, 45.0f);
        if (pad.x < -100) giroMirada = PasoMirada(giroMirada, 3.0f, -45.0f, 45.0f);
        if (pad.y > 100) inclinacionMirada = PasoMirada(inclinacionMirada, 3.0f, -16.0f, 8.0f);
        if (pad.y < -100) inclinacionMirada = PasoMirada(inclinacionMirada, -3.0f, -16.0f, 8.0f);
        return;
    }
    if (b == nullptr) return;
    if (datos == nullptr || b->GetObjetoEnUso() != nullptr) {
        subestadoConduce = 1;
        giroMirada = inclinacionMirada = 0;
        return;
    }
    if (!entorno->AdmiteControlPad(b)) return;
    const float desviacion = DesviacionPad(pad.x, pad.y);
    const float direccion = DireccionPadGrados(pad.x, pad.y);
    const bool mueve = desviacion > umbralMoverse;
    const int32_t estadoFisico = b->GetEstadoFisico();
    switch (estadoFisico) {
    case FST_ESCALANDO:
    case FST_TREPANDO: {
        const bool poste = entorno->IsEnPoste(b);
        if (!mueve)
            Envia(V_PAUSA_ESCALADA);
        else if (direccion <= 180.0f)
            Envia(poste ? V_SUBE_POSTE : V_SUBE_ESCALA);
        else
            Envia(poste ? V_BAJA_POSTE : V_BAJA_ESCALA);
        break;
    }
    case FST_BUCEANDO:
    case FST_ENHABITACULO: {
        const bool buceo = estadoFisico == FST_BUCEANDO;
        SigueSiHaceFalta(b);
        Orden orden;
        if (!orden.SetTipo(buceo ? V_BUCEA_SEGUN_TECLADO : V_CONDUCE_SEGUN_TECLADO)) break;
        if (ParametrosTeclas* t = orden.Get<ParametrosTeclas>()) {
            t->teclas[0] = mueve && (direccion < 90.0f || direccion > 270.0f) ? 1 : 0;
            t->teclas[1] = mueve && direccion >= 90.0f && direccion <= 270.0f ? 1 : 0;
            if (buceo) {
                t->teclas[2] = pad.Pulsado(3) ? 1 : 0;
            } else {
                t->teclas[4] = 1;
                t->teclas[2] = pad.Pulsado(0) ? 1 : 0;
                t->teclas[3] = !pad.Pulsado(0) && pad.Pulsado(3) ? 1 : 0;
            }
        }
        Envia(orden);
        break;
    }
    case FST_ENFACHADA: {
        if (!mueve || !entorno->HayVisor()) break;
        SigueSiHaceFalta(b);
        Orden orden;
        if (!orden.SetTipo(V_TREPA_SEGUN_PAD)) break;
        if (auto* p = orden.Get<ParametrosDireccion>())
            p->valor = static_cast<int32_t>(DireccionPadAngulo(pad.x, pad.y));
        Envia(orden);
        break;
    }
    default: {
        if (!mueve || !entorno->HayVisor()) break;
        SigueSiHaceFalta(b);
        Orden orden;
        if (!orden.SetTipo(V_AVANZA_SEGUN_PAD)) break;
        orden.correr = desviacion > umbralCorrer ? 1 : 0;
        if (auto* p = orden.Get<ParametrosDireccion>())
            p->valor = static_cast<int32_t>(entorno->GetAnguloGiroVisor() + DireccionPadAngulo(pad.x, pad.y));
        Envia(orden);
        break;
    }
    }
}

void ControlConsola::ActualizaCamara()
{
    if (submodoCamara == 0) {
        if (DesviacionPad(pad.x, pad.y) > umbralMoverse) {
            SetModo(Personaje() != nullptr ? MODO_CONDUCE : MODO_NINGUNO);
            return;
        }
        if (!entorno->HayVisor()) return;
        if (pad.Pulsado(4)) entorno->DesplazaVisor(0, PASO_DESPLAZAMIENTO);
        if (pad.Pulsado(5)) entorno->DesplazaVisor(1, PASO_DESPLAZAMIENTO);
        if (pad.Pulsado(6)) entorno->DesplazaVisor(2, PASO_DESPLAZAMIENTO);
        if (pad.Pulsado(7)) entorno->DesplazaVisor(3, PASO_DESPLAZAMIENTO);
        return;
    }
    if (!entorno->HayVisor()) return;
    if (pad.Pulsado(4) && entorno->IsEscenarioLibre()) {
        entorno->ZoomFactor(true, FACTOR_ZOOM);
    } else if (pad.Pulsado(5)) {
        entorno->ZoomFactor(false, FACTOR_ZOOM);
    } else if (entorno->GetTipoEscenarioVisor() != 0) {
        if (pad.x != 0) entorno->GiraVisor(GradosAAngulo(float(pad.x) / 30.0f));
    } else if (pad.x >= 100 || pad.x <= -100) {
        if (!bloqueoStick) entorno->CambiaVista(pad.x >= 0);
        bloqueoStick = 1;
    } else {
        bloqueoStick = 0;
    }
}

void ControlConsola::OrdenParada()
{
    Bicho* b = Personaje();
    if (b == nullptr) return;
    int32_t tipo = V_DEJA_DE_IR;
    switch (b->GetEstadoFisico()) {
    case FST_PASANDO_CABLE: tipo = V_DEJA_CABLE; break;
    case FST_ENHABITACULO: tipo = V_SAL_DE_VEHICULO; break;
    case FST_TREPANDO:
    case FST_ENFACHADA: tipo = V_DEJA_DE_TREPAR; break;
    case FST_PASANDO_CANALON: tipo = V_DEJA_CANALON; break;
    default: break;
    }
    if (const ParametrosPersonaje* d = Datos(); d != nullptr && (d->banderasEstado & 0xF00u) != 0)
        tipo = V_DEJA_DE_ASOMARTE;
    SigueSiHaceFalta(b);
    Envia(tipo);
}

void ControlConsola::OrdenAgacharse()
{
    Bicho* b = Personaje();
    const ParametrosPersonaje* d = Datos();
    if (b == nullptr || d == nullptr || entorno->IsEnVehiculo(b) || (d->banderasEstado & 0x2000u) != 0) return;
    Envia(V_AGACHA_LEVANTA);
}

void ControlConsola::OrdenTeletransporte()
{
    int32_t rect[4] = {};
    if (!entorno->GetRectVisor(rect)) return;
    const int32_t centro[2] = {rect[2] / 2, rect[3] / 2};
    PosMundo pos;
    if (!entorno->PosicionBajoPixel(centro, pos)) return;
    Orden orden;
    if (!orden.SetTipo(V_TELETRANSPORTATE_A_PUNTO)) return;
    if (auto* p = orden.Get<ParametrosPunto>()) p->pos = pos;
    Envia(orden);
}

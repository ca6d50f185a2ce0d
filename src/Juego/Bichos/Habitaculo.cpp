#include "Juego/Bichos/Habitaculo.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/ContadoresAcoso.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/MarcoLocal.h"
#include "Juego/Bichos/PasajeroBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/Motor.h"
#include "base/AngulosBinarios.h"
#include "data/NodoDatos.h"

namespace {

constexpr FilaTipoHabitaculo TIPOS[] = {
    {"CAMION", HAB_CAMION, 0x117, 0x8},
    {"ZODIAC", HAB_ZODIAC, 0x127, 0x4},
    {"PATRULLERA", HAB_PATRULLERA, 0x1A7, 0x40},
    {"BARCAZA", HAB_BARCAZA, 0x1A7, 0x4000},
    {"TANQUE", HAB_TANQUE, 0x197, 0x2},
    {"TANQUE_ANFIBIO", HAB_TANQUE_ANFIBIO, 0x117, 0x2},
    {"WILLIS", HAB_WILLIS, 0x117, 0x1},
    {"NIDO_AMETRALLADORAS", HAB_NIDO_AMETRALLADORAS, 0x96, 0x100},
    {"CANION_ESTATICO", HAB_CANION_ESTATICO, 0x96, 0x10},
    {"LANCHA_MOTORA", HAB_LANCHA_MOTORA, 0x127, 0x80},
    {"AVIONETA", HAB_AVIONETA, 0x11, 0x20000},
    {"ASCENSOR", HAB_ASCENSOR, 0x155, 0x20},
    {"SILLA", HAB_SILLA, 0x10, 0x200},
    {"SILLA_ALIADA", HAB_SILLA_ALIADA, 0x10, 0x400},
    {"MESA", HAB_MESA, 0x10, 0x800},
    {"CAMA", HAB_CAMA, 0x10, 0x1000},
    {"CARCELBAMBU", HAB_CARCELBAMBU, 0x40, 0},
    {"GLOBO", HAB_GLOBO, 0x55, 0x2000},
    {"ELEFANTE", HAB_ELEFANTE, 0x117, 0x8000},
    {"CABALLO", HAB_CABALLO, 0x117, 0x10000},
};

// The physical states by number; 0 and 41 have no name.
constexpr const char* ESTADOS_FISICOS[LIMITE_ESTADOS_FISICOS] = {
    nullptr,
    "FST_ANDANDO",
    "FST_ESCALANDO",
    "FST_PASANDO_CABLE",
    "FST_VOLANDO",
    "FST_NADANDO",
    "FST_BUCEANDO",
    "FST_ENHABITACULO",
    "FST_CAYENDO",
    "FST_SALTANDO_VALLA",
    "FST_ENCARAMANDOSE",
    "FST_AGACHADO",
    "FST_ENCORVADO",
    "FST_PEGADO_PARED",
    "FST_COGIENDO_ESCALA",
    "FST_SOLTANDO_ESCALA",
    "FST_ARRODILLADO",
    "FST_TUMBADO",
    "FST_VENTANA_ABAJO",
    "FST_VENTANA_LATERAL",
    "FST_TREPANDO",
    "FST_SALTANDO_TRANSFER",
    "FST_PASANDO_CANALON",
    "FST_SALTANDO",
    "FST_ANDANDO_DE_LADO",
    "FST_PARAPETADO_LATERAL",
    "FST_PARAPETADO_ABAJO",
    "FST_LLEVANDO_ALGO",
    "FST_APOSTADO_ESQUINA",
    "FST_PARAPETADO_ALTO",
    "FST_ESCALANDO_MURO",
    "FST_COGIENDO_MURO",
    "FST_SOLTANDO_MURO",
    "FST_ENTRANDO_HABITACULO",
    "FST_SALIENDO_HABITACULO",
    "FST_PEGANDOSE_A_FACHADA",
    "FST_CAMBIANDO_DE_FACHADA",
    "FST_ENFACHADA",
    "FST_VIGILANDO_VENTANA",
    "FST_EN_EXTERIOR_HABITACULO",
    "FST_BUSCANDO_EN_VENTANA",
    nullptr,
    "FST_EN_PARACAIDAS",
    "FST_SUJETANDO_GANCHO",
};

constexpr int32_t TAM_PALABRA = 100;  // names of kinds and flags: up to 99 characters
constexpr int32_t BANDO_ALIADO_ = 0;
constexpr int32_t BANDO_ALEMAN_ = 1;
constexpr uint32_t ESTADO_MUERTO = 0x1;
constexpr uint32_t ESTADO_QUITADO = 0x20;
constexpr uint32_t ESTADO_VISTO_ANTES = 0x4;
constexpr uint32_t ESTADO_OCULTO = 0x400000;
constexpr uint32_t AVISABLE_ALEMAN = 0x100;

bool Visible(const Bicho* b) { return b != nullptr && (b->GetEstado(PALABRA_CRIATURA_2) & CRIATURA2_BIT_VISTA) != 0; }

// Kinds whose passengers are shown only on a "PINT" seat, their graphics held by the carrier.
bool IsTipoMontura(int32_t tipo)
{
    switch (tipo) {
    case HAB_NIDO_AMETRALLADORAS:
    case HAB_AVIONETA:
    case HAB_ASCENSOR:
    case HAB_SILLA:
    case HAB_SILLA_ALIADA:
    case HAB_MESA:
    case HAB_CARCELBAMBU:
    case HAB_GLOBO: return true;
    default: return false;
    }
}

Vector3D Vector(const NodoDatos* nodo, const char* clave)
{
    float v[3] = {0.0f, 0.0f, 0.0f};
    nodo->GetVector3(clave, v, 0.0f, 0.0f, 0.0f);
    return {v[0], v[1], v[2]};
}

uint32_t Angulo(const NodoDatos* nodo, const char* clave)
{
    const NodoDatos* k = nodo->GetHijo(clave);
    return k != nullptr ? k->ComoAngulo() : 0;
}

int32_t Animacion(const NodoDatos* nodo, const char* clave)
{
    char nombre[TAM_PALABRA] = {};
    nodo->GetCadena(clave, nombre, TAM_PALABRA, "");
    return nombre[0] != '\0' ? GetIndiceAnimacion(nombre) : -1;
}

// Each child names a physical state and an animation: a known state's entry is marked defined.
void LeeTablaEstados(const NodoDatos* lista, EntradaEstadoPlaza* tabla)
{
    if (lista == nullptr) return;
    for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
        const NodoDatos* hijo = lista->GetHijoIndice(i);
        if (hijo == nullptr) continue;
        char estado[TAM_PALABRA] = {};
        hijo->GetCadena("ESTADO_FISICO", estado, TAM_PALABRA, "");
        const int32_t e = GetEstadoFisicoPorNombre(estado);
        if (e < 0) continue;
        tabla[e].definida = 1;
        tabla[e].animacion = Animacion(hijo, "SEC");
    }
}

bool TieneFlag(const NodoDatos* nodo, const char* palabra)
{
    const NodoDatos* flags = nodo->GetHijo("FLAGS");
    if (flags == nullptr) return false;
    for (int32_t i = 0; i < flags->GetNumHijos(); ++i) {
        const NodoDatos* f = flags->GetHijoIndice(i);
        char texto[TAM_PALABRA] = {};
        if (f != nullptr) f->ValorCadena(texto, TAM_PALABRA);
        if (std::strcmp(texto, palabra) == 0) return true;
    }
    return false;
}

// The floor under (x, y) searched from the owner at the given height; null when none.
PoligonoMapa* PoligonoBajo(const Bicho* dueno, const Vector3D& punto)
{
    PoligonoMapa* suelo = dueno != nullptr ? dueno->GetPoligono() : nullptr;
    if (suelo == nullptr || suelo->geometria == nullptr) return nullptr;
    return suelo->geometria->GetPoligonoDestino(dueno->GetPosicion(), punto, suelo);
}

float AlturaColision(const Bicho* b)
{
    return b != nullptr && b->GetVolumenColision() != nullptr ? b->GetVolumenColision()->GetAltura() : 0.0f;
}

}  // namespace

const FilaTipoHabitaculo* BuscaTipoHabitaculo(const char* nombre)
{
    if (nombre == nullptr) return nullptr;
    for (const FilaTipoHabitaculo& f : TIPOS)
        if (std::strcmp(f.nombre, nombre) == 0) return &f;
    return nullptr;
}

const FilaTipoHabitaculo* GetFilaTipoHabitaculo(int32_t tipo)
{
    return tipo >= 0 && tipo < int32_t(std::size(TIPOS)) ? &TIPOS[tipo] : nullptr;
}

int32_t GetEstadoFisicoPorNombre(const char* nombre)
{
    if (nombre == nullptr) return -1;
    for (int32_t i = 0; i < LIMITE_ESTADOS_FISICOS; ++i)
        if (ESTADOS_FISICOS[i] != nullptr && std::strcmp(ESTADOS_FISICOS[i], nombre) == 0) return i;
    return -1;
}

// ---- Reading -----------------------------------------------------------------------------------

void Habitaculo::Libera()
{
    recorrido.Termina();
    pasajeros.VaciaLiberando();
    reservas.VaciaLiberando();
    delete[] plazas;
    plazas = nullptr;
    numPlazas = 0;
    configurado = 0;
    dueno = nullptr;
    aleatorio.Libera();
    tipo = HAB_DESCONOCIDO;
    flagsTipo = 0;
    avisado = 0;
    for (int32_t& a : animConducir) a = -1;
    bando = 2;
    desactivado = activo = 0;
    abierto = 1;
    numMovimientos = 0;
    bitGlobo = 0;
    ultimaPosicion = {};
    ultimoAngulo = 0;
    acceso = accesoGuardado = 0;
    accesoSuspendido = 0;
    montableConAlemanes = separableDelSuelo = usaSalidaDefecto = usaEntradaDefecto = 0;
    usaSalidaPuntoManejo = usaSalidaPuntoFueraHab = obviaBandos = enganchaAvance = 0;
    siempreContiene = 1;
    posDefectoEntrada = posDefectoSalida = {};
    angDefectoEntrada = angDefectoSalida = 0;
    permiteAliados = permiteAlemanes = 1;
}

int32_t Habitaculo::Lee(Bicho* nuevoDueno, const NodoDatos* nodo)
{
    Libera();
    if (nuevoDueno == nullptr || nodo == nullptr) return 1;
    dueno = nuevoDueno;
    bando = dueno->GetBandoActual();
    aleatorio.Siembra(dueno->GetNombre());

    char texto[TAM_PALABRA] = {};
    nodo->GetCadena("TIPO", texto, TAM_PALABRA, "DESCONOCIDO");
    const FilaTipoHabitaculo* fila = BuscaTipoHabitaculo(texto);
    if (fila == nullptr) {
        // No kind-dependent rule would hold for it: a configuration error of the entity.
        std::fprintf(stderr, "Cabins: the cabin of %s has the unknown kind \"%s\"\n", dueno->GetNombre(), texto);
        return 1;
    }
    tipo = fila->tipo;
    flagsTipo |= fila->flags;

    struct Palabra {
        const char* nombre;
        uint8_t* campo;
        uint8_t valor;
    };
    const Palabra palabras[] = {
        {"MONTABLE_AUN_HABIENDO_ALEMANES", &montableConAlemanes, 1},
        {"PUEDE_ESTAR_SEPARADO_DEL_SUELO", &separableDelSuelo, 1},
        {"USA_SALIDA_DEFECTO", &usaSalidaDefecto, 1},
        {"USA_ENTRADA_DEFECTO", &usaEntradaDefecto, 1},
        {"USA_SALIDA_PUNTOMANEJO", &usaSalidaPuntoManejo, 1},
        {"USA_SALIDA_PUNTOFUERAHAB", &usaSalidaPuntoFueraHab, 1},
        {"OBVIA_BANDOS", &obviaBandos, 1},
        {"NO_SIEMPRE_CONTIENE", &siempreContiene, 0},
        {"ENGANCHA_AVANCE", &enganchaAvance, 1},
    };
    for (const Palabra& p : palabras)
        if (TieneFlag(nodo, p.nombre)) *p.campo = p.valor;

    const char* const conducir[4] = {"ANIM_CONDUCIR_HACIA_DELANTE", "ANIM_CONDUCIR_HACIA_ATRAS",
                                     "ANIM_CONDUCIR_HACIA_DELANTE_EN_AGUA", "ANIM_CONDUCIR_HACIA_ATRAS_EN_AGUA"};
    for (int32_t i = 0; i < 4; ++i) animConducir[i] = Animacion(nodo, conducir[i]);
    posDefectoEntrada = Vector(nodo, "POS_DEFECTO_ENTRADA");
    posDefectoSalida = Vector(nodo, "POS_DEFECTO_SALIDA");
    angDefectoEntrada = Angulo(nodo, "ANG_DEFECTO_ENTRADA");
    angDefectoSalida = Angulo(nodo, "ANG_DEFECTO_SALIDA");
    permiteAliados = nodo->GetBool("PERMITE_ALIADOS", true) ? 1 : 0;
    permiteAlemanes = nodo->GetBool("PERMITE_ALEMANES", true) ? 1 : 0;

    if (LeePlazas(nodo->GetHijo("DATOS")) != 0) {
        Libera();
        return 1;
    }
    configurado = activo = 1;
    ultimaPosicion = dueno->GetPosicion();
    ultimoAngulo = dueno->GetAngulo();
    ActualizaAcceso();
    if (!obviaBandos) ActualizaFlagPortador(false);
    return 0;
}

int32_t Habitaculo::LeePlazas(const NodoDatos* datos)
{
    if (datos == nullptr || datos->GetNumHijos() <= 0) return 1;
    const int32_t n = datos->GetNumHijos();
    plazas = new (std::nothrow) PlazaHabitaculo[n];
    if (plazas == nullptr) return 1;
    bool hayConductor = false;
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* hijo = datos->GetHijoIndice(i);
        if (hijo == nullptr) continue;
        PlazaHabitaculo& p = plazas[i];
        LeeTablaEstados(hijo->GetHijo("ENTRADA"), p.entradas);
        LeeTablaEstados(hijo->GetHijo("SALIDA"), p.salidas);
        p.posDentro = Vector(hijo, "XYZ_DENTRO");
        p.anguloDentro = Angulo(hijo, "ANGULODENTRO");
        p.animDentro = Animacion(hijo, "ANIM_DENTRO");
        p.zonaSelDesplazada = Vector(hijo, "ZONASELDESPLAZADA");
        p.animDentroAgua = Animacion(hijo, "ANIM_DENTRO_EN_AGUA");
        p.pintar = TieneFlag(hijo, "PINT") ? 1 : 0;
        p.conductor = TieneFlag(hijo, "COND") ? 1 : 0;
        if (const NodoDatos* ext = hijo->GetHijo("EXTERIOR")) {
            p.exterior = 1;
            p.posFuera = Vector(ext, "XYZ_FUERA");
            p.anguloFuera = Angulo(ext, "ANGULOFUERA");
        }
        hayConductor = hayConductor || p.conductor != 0;
    }
    // A driven kind without a driver's seat keeps no seats: nobody can board it.
    numPlazas = !IsConducido() || hayConductor ? uint32_t(n) : 0;
    return 0;
}

// ---- Who boards where -----------------------------------------------------------------------

uint32_t Habitaculo::GetBitClase() const
{
    const FilaTipoHabitaculo* f = GetFilaTipoHabitaculo(tipo);
    return f != nullptr ? f->bitClase : 0;
}

PlazaHabitaculo* Habitaculo::GetPlaza(int32_t plaza) const
{
    return plaza >= 0 && uint32_t(plaza) < numPlazas ? &plazas[plaza] : nullptr;
}

bool Habitaculo::PuedeConducir(const Bicho* bicho) const
{
    return bicho != nullptr && IsConducido() && (bicho->GetEstado(PALABRA_CONDUCIBLES) & GetBitClase()) != 0;
}

bool Habitaculo::AdmiteBicho(const Bicho* bicho) const { return configurado && PuedeConducir(bicho); }

bool Habitaculo::PuedeSubir(const Bicho* bicho) const
{
    if (!configurado || bicho == nullptr) return false;
    if (PuedeConducir(bicho)) return true;
    const uint32_t mascara = bicho->GetEstado(PALABRA_CONDUCIBLES);
    switch (bicho->GetBandoDefinido()) {
    case BANDO_ALIADO_: return (acceso & ACCESO_ALIADOS) != 0 && (mascara & ACCESO_ALIADOS) != 0;
    case BANDO_ALEMAN_: return (acceso & ACCESO_ALEMANES) != 0 && (mascara & ACCESO_ALEMANES) != 0;
    default: return true;
    }
}

OcupacionPlaza* Habitaculo::Sube(Bicho* bicho, int32_t valor)
{
    if (!configurado || bicho == nullptr || !activo) return nullptr;
    if (dueno->GetMotor() != nullptr && dueno->GetMotor()->IsMoviendose()) return nullptr;
    if (!PuedeSubir(bicho)) return nullptr;
    ReservaPlaza* reserva = BuscaReserva(bicho);
    const int32_t valorReserva = reserva != nullptr ? reserva->valor : 0;
    OcupacionPlaza* o = EligePlaza(bicho, reserva);
    if (o == nullptr) return nullptr;
    if (PasajeroBicho* p = bicho->GetPasajero()) p->SetRegistro(o);
    ++numMovimientos;
    o->entrando = 0;
    bicho->SetPoligono(nullptr);
    bicho->SetVehiculo(dueno);
    if (IsTipoMontura(tipo)) {
        bicho->SetVisible(o->asiento->pintar);
        if (o->asiento->pintar) EngancharGrafico(bicho);
    } else {
        EngancharGrafico(bicho);
    }
    ActualizaAcceso();
    if (!obviaBandos) ActualizaFlagPortador(true);
    DatosSubida datos{o, valor, valorReserva};
    dueno->RecibeEvento(EVENTO_PASAJERO_SUBE, &datos);
    return o;
}

OcupacionPlaza* Habitaculo::EligePlaza(Bicho* bicho, ReservaPlaza* reserva)
{
    const int32_t reservada = reserva != nullptr ? reserva->plaza : -1;
    auto quitaReserva = [&] {
        if (reserva != nullptr) QuitaReserva(bicho);
    };
    if (!configurado || bicho == nullptr || uint32_t(pasajeros.GetCuenta()) >= numPlazas) {
        quitaReserva();
        return nullptr;
    }
    OcupacionPlaza* o = nullptr;
    PlazaHabitaculo* r = GetPlaza(reservada);
    if (r != nullptr && !r->ocupada && IsConducido()) o = CreaPasajero(bicho, reservada);
    if (o == nullptr) {
        if (!IsConducido()) {
            o = CreaPasajero(bicho, r != nullptr && !r->ocupada ? reservada : 0);
        } else if (PuedeConducir(bicho)) {
            o = CreaPasajero(bicho, plazas[0].conConductor ? 1 : 0);
        } else {
            o = CreaPasajero(bicho, 1);
            if (o == nullptr) o = CreaPasajero(bicho, 0);
        }
    }
    if (o != nullptr) o->plazaPedida = reserva == nullptr || o->plaza == reservada ? 1 : 0;
    quitaReserva();
    return o;
}

OcupacionPlaza* Habitaculo::CreaPasajero(Bicho* bicho, int32_t primera)
{
    if (!configurado || bicho == nullptr || primera < 0) return nullptr;
    for (uint32_t i = uint32_t(primera); i < numPlazas; ++i) {
        PlazaHabitaculo& p = plazas[i];
        if (p.ocupada) continue;
        OcupacionPlaza* o = new (std::nothrow) OcupacionPlaza;
        if (o == nullptr) return nullptr;
        o->sentado = 1;
        o->plaza = int32_t(i);
        o->asiento = &p;
        o->pasajero = bicho;
        if (!pasajeros.Anade(o)) {
            delete o;
            continue;
        }
        p.ocupada = 1;
        p.ocupante = o;
        if (IsConducido() && PuedeConducir(bicho) && i == 0 && !p.conConductor) p.conConductor = 1;
        if (!obviaBandos) ActualizaFlagPortador(true);
        return o;
    }
    return nullptr;
}

// ---- Leaving ------------------------------------------------------------------------------------

bool Habitaculo::Baja(Bicho* bicho, int32_t estado, bool mantener)
{
    OcupacionPlaza* o = configurado ? BuscaPasajero(bicho) : nullptr;
    if (o == nullptr) return false;
    SalidaHabitaculo salida;
    GetPosicionSalida(o, estado, salida, true);
    PlazaHabitaculo* asiento = o->asiento;
    DatosBajadaHabitaculo datos;
    datos.pasajero = bicho;
    datos.plaza = o->plaza;
    datos.sentado = o->sentado;
    datos.conductor = asiento != nullptr ? asiento->conConductor : 0;
    datos.conAnimacion = salida.conAnimacion ? 1 : 0;
    datos.mantener = mantener ? 1 : 0;
    datos.posicion = salida.posicion;
    datos.angulo = salida.angulo;
    datos.animacion = salida.animacion;
    const bool pintar = asiento != nullptr && asiento->pintar;
    if (IsTipoMontura(tipo)) {
        if (!(salida.conAnimacion && mantener)) SoltarGrafico(bicho);
        if (enganchaAvance && bicho->GetAnimador() != nullptr) bicho->GetAnimador()->SueltaPortado();
        bicho->SetVisible(1);
    } else if (!pintar) {
        bicho->SetVisible(1);
        EngancharGrafico(bicho);
    }
    if (!QuitaPasajero(bicho, false)) return false;
    ++numMovimientos;
    if (IsTipoMontura(tipo) && pintar) SoltarGrafico(bicho);
    if (enganchaAvance && bicho->GetAnimador() != nullptr) bicho->GetAnimador()->SueltaPortado();
    Actualiza();
    dueno->RecibeEvento(EVENTO_PASAJERO_BAJA, &datos);
    return true;
}

bool Habitaculo::QuitaPasajero(Bicho* bicho, bool vaciaPlaza)
{
    OcupacionPlaza* o = BuscaPasajero(bicho);
    if (o == nullptr) return false;
    NodoAnillo* nodo = pasajeros.BuscaValor(o);
    if (nodo == nullptr || !pasajeros.QuitaNodo(nodo)) return false;
    if (PlazaHabitaculo* p = o->sentado ? o->asiento : nullptr) {
        p->ocupante = nullptr;
        if (vaciaPlaza) p->ocupada = p->conConductor = p->enExterior = 0;
    }
    if (PasajeroBicho* pb = bicho->GetPasajero(); pb != nullptr && pb->GetRegistro() == o) pb->SetRegistro(nullptr);
    delete o;
    if (pasajeros.IsVacia()) avisado = 0;
    return true;
}

void Habitaculo::VaciaPlaza(Bicho* bicho, int32_t plaza)
{
    PlazaHabitaculo* p = GetPlaza(plaza);
    if (p == nullptr) return;
    if (bicho != nullptr) {
        if (bicho->GetAnimador() != nullptr) bicho->GetAnimador()->Desengancha();
        bicho->SetVehiculo(nullptr);
    }
    p->ocupada = p->conConductor = p->enExterior = 0;
    p->numReservas = 0;
    p->ocupante = nullptr;
    if (configurado) Actualiza();
}

void Habitaculo::LiberaPlaza(Bicho* bicho, int32_t plaza) { VaciaPlaza(bicho, plaza); }

void Habitaculo::ActualizaGraficoPasajero(OcupacionPlaza* o)
{
    if (o == nullptr || o->pasajero == nullptr || o->pasajero->GetAnimador() == nullptr) return;
    if (o->asiento != nullptr && !o->asiento->pintar) o->pasajero->GetAnimador()->Desengancha();
    if (enganchaAvance) o->pasajero->GetAnimador()->SetPortador(o->pasajero, dueno);
}

void Habitaculo::EngancharGrafico(Bicho* bicho)
{
    if (bicho->GetAnimador() != nullptr) bicho->GetAnimador()->EnganchaABicho(dueno);
}

void Habitaculo::SoltarGrafico(Bicho* bicho)
{
    if (bicho->GetAnimador() != nullptr) bicho->GetAnimador()->Desengancha();
}

bool Habitaculo::TieneSalidaEstado(const OcupacionPlaza* o, int32_t estado) const
{
    if (o == nullptr || o->asiento == nullptr || estado < 0 || estado >= LIMITE_ESTADOS_FISICOS) return false;
    const EntradaEstadoPlaza& e = o->asiento->salidas[estado];
    return e.definida && o->pasajero != nullptr && o->pasajero->TieneAnimacion(e.animacion);
}

bool Habitaculo::GetPosicionSalida(const OcupacionPlaza* o, int32_t estado, SalidaHabitaculo& salida,
                                   bool conPoligono) const
{
    salida = {};
    if (o == nullptr || dueno == nullptr || estado < 0 || estado >= LIMITE_ESTADOS_FISICOS) return false;
    const Vector3D& base = dueno->GetPosicion();
    Animador* animador = o->pasajero != nullptr ? o->pasajero->GetAnimador() : nullptr;
    if (TieneSalidaEstado(o, estado) && animador != nullptr) {
        const int32_t anim = o->asiento->salidas[estado].animacion;
        const DefAnimacion* def = animador->GetDefinicion(anim);
        const uint32_t desvio = def != nullptr ? def->anguloPosRelGen : 0;
        const float distancia = def != nullptr ? def->distanciaPosRelGen : 0.0f;
        const float altura = def != nullptr ? def->alturaPosRelGen : 0.0f;
        const uint32_t giro = def != nullptr ? def->anguloGeneral : 0;
        const float a = UnidadesARadianes(int32_t(dueno->GetAngulo() + desvio));
        salida.conAnimacion = true;
        salida.posicion = {base.x + std::cos(a) * distancia, base.y + std::sin(a) * distancia, base.z + altura};
        salida.angulo = dueno->GetAngulo() + giro;
        salida.animacion = anim;
    } else {
        TransformaLocalAMundoBicho(&posDefectoSalida, &angDefectoSalida, dueno, &salida.posicion, &salida.angulo);
    }
    if (!conPoligono) return true;
    salida.poligono = PoligonoBajo(dueno, {salida.posicion.x, salida.posicion.y, base.z + AlturaColision(dueno)});
    if (salida.poligono == nullptr) {
        salida.conAnimacion = false;
        return false;
    }
    salida.posicion.z = salida.poligono->GetAlturaEn(salida.posicion.x, salida.posicion.y);
    return true;
}

// ---- Reservations -------------------------------------------------------------------------------

int32_t Habitaculo::Reserva(Bicho* bicho, int32_t plaza, uint8_t valor)
{
    PlazaHabitaculo* p = GetPlaza(plaza);
    if (bicho == nullptr || p == nullptr) return 1;
    ReservaPlaza* r = new (std::nothrow) ReservaPlaza{bicho, plaza, valor};
    if (r == nullptr) return 1;
    if (!reservas.Anade(r)) {
        delete r;
        return 1;
    }
    ++p->numReservas;
    return 0;
}

void Habitaculo::QuitaReserva(Bicho* bicho)
{
    ReservaPlaza* r = BuscaReserva(bicho);
    if (r == nullptr) return;
    if (PlazaHabitaculo* p = GetPlaza(r->plaza); p != nullptr && p->numReservas > 0) --p->numReservas;
    reservas.QuitaNodo(reservas.BuscaValor(r));
    delete r;
}

ReservaPlaza* Habitaculo::BuscaReserva(const Bicho* bicho)
{
    if (!configurado || bicho == nullptr) return nullptr;
    for (NodoAnillo* n = reservas.GetPrimero(); n != reservas.GetCabeza(); n = n->siguiente)
        if (CLista<ReservaPlaza*>::Valor(n)->bicho == bicho) return CLista<ReservaPlaza*>::Valor(n);
    return nullptr;
}

bool Habitaculo::IsPlazaReservada(int32_t plaza) const
{
    const PlazaHabitaculo* p = GetPlaza(plaza);
    return p != nullptr && p->numReservas > 0;
}

// ---- Access, carrier flag and side -----------------------------------------------------------

bool Habitaculo::HayPlazaLibre(uint32_t desde) const
{
    for (uint32_t i = desde; i < numPlazas; ++i)
        if (!plazas[i].ocupada) return true;
    return false;
}

void Habitaculo::ActualizaAcceso()
{
    const uint32_t clase = GetBitClase();
    uint32_t& palabra = accesoSuspendido ? accesoGuardado : acceso;
    auto pon = [&palabra](uint32_t bit, bool si) { palabra = si ? palabra | bit : palabra & ~bit; };
    if (!abierto) {
        pon(ACCESO_ALIADOS | ACCESO_ALEMANES | clase, false);
    } else if (IsConducido()) {
        const bool libre = HayPlazaLibre(1);
        pon(ACCESO_ALIADOS, libre && permiteAliados);
        pon(ACCESO_ALEMANES, libre && permiteAlemanes);
        pon(clase, numPlazas > 0 && !plazas[0].ocupada);
    } else {
        const bool libre = HayPlazaLibre(0);
        pon(clase, libre);
        pon(ACCESO_ALIADOS, libre && permiteAliados);
        pon(ACCESO_ALEMANES, libre && permiteAlemanes);
    }
}

void Habitaculo::PonFlagPortador(bool visible)
{
    if (visible && !desactivado)
        dueno->PonEstado(PALABRA_CRIATURA_2, CRIATURA2_LLEVA_VISIBLE);
    else if (!visible)
        dueno->QuitaEstado(PALABRA_CRIATURA_2, CRIATURA2_LLEVA_VISIBLE);
}

void Habitaculo::ActualizaFlagPortador(bool subida)
{
    if (dueno == nullptr) return;
    bool hayVisible = false;
    bool disparo = false;
    for (NodoAnillo* n = pasajeros.GetPrimero(); n != pasajeros.GetCabeza(); n = n->siguiente) {
        const Bicho* b = CLista<OcupacionPlaza*>::Valor(n)->pasajero;
        if (!Visible(b)) continue;
        hayVisible = true;
        const bool aliadoVisto =
            b->GetBandoActual() == BANDO_ALIADO_ && b->IsEstado(PALABRA_ENTIDAD, ESTADO_VISTO_ANTES);
        if (aliadoVisto && (tipo != HAB_ASCENSOR || b->IsEstado(PALABRA_ENTIDAD, ESTADO_OCULTO))) disparo = true;
    }
    if ((tipo == HAB_CAMION || tipo == HAB_ASCENSOR) && subida && disparo) {
        // A seen ally boarded beside hidden passengers: they must get off.
        for (NodoAnillo* n = pasajeros.GetPrimero(); n != pasajeros.GetCabeza(); n = n->siguiente) {
            Bicho* b = CLista<OcupacionPlaza*>::Valor(n)->pasajero;
            if (!Visible(b) || b->IsEstado(PALABRA_ENTIDAD, ESTADO_OCULTO))
                b->RecibeEvento(EVENTO_BAJAR_DEL_VEHICULO, dueno);
        }
        PonFlagPortador(true);
        return;
    }
    if (tipo == HAB_CAMION) {
        const OcupacionPlaza* c = GetConductor();
        PonFlagPortador(hayVisible && (c == nullptr || Visible(c->pasajero)));
    } else if (tipo == HAB_ASCENSOR) {
        if (!hayVisible) PonFlagPortador(false);
    } else {
        PonFlagPortador(hayVisible);
    }
}

void Habitaculo::Actualiza()
{
    if (!configurado) return;
    ActualizaAcceso();
    if (!obviaBandos) ActualizaFlagPortador(false);
}

int32_t Habitaculo::GetBandoEfectivo()
{
    if (dueno == nullptr) return bando;
    if ((flagsTipo & (HAB_FLAG_BANDO_1 | HAB_FLAG_BANDO_2)) == 0) return dueno->GetBandoActual();
    const OcupacionPlaza* c = GetConductor();
    if (obviaBandos || (c != nullptr && !Visible(c->pasajero)) || pasajeros.IsVacia()) return dueno->GetBandoDefinido();
    if (CuentaPasajerosMarcados() > 0) return bando = BANDO_ALIADO_;
    return dueno->GetBandoActual();
}

void Habitaculo::ActualizaTick()
{
    if (!configurado || dueno == nullptr) return;
    const Vector3D& p = dueno->GetPosicion();
    const bool movido = p.x != ultimaPosicion.x || p.y != ultimaPosicion.y || p.z != ultimaPosicion.z ||
                        dueno->GetAngulo() != ultimoAngulo;
    auto suspende = [this] {
        if (accesoSuspendido) return;
        accesoGuardado = acceso;
        acceso = 0;
        accesoSuspendido = 1;
    };
    if (movido) {
        suspende();
        ultimaPosicion = p;
        ultimoAngulo = dueno->GetAngulo();
    } else {
        const PoligonoMapa* suelo = dueno->GetPoligono();
        const bool enAire = suelo == nullptr || p.z - suelo->GetAlturaEn(p.x, p.y) > 0.5f;
        if (!accesoSuspendido) {
            if (enAire && !separableDelSuelo) suspende();
        } else if (separableDelSuelo || !enAire) {
            acceso = accesoGuardado;
            accesoSuspendido = 0;
        }
    }
    if (!obviaBandos) ActualizaFlagPortador(false);
    if (activo) dueno->SetBando(GetBandoEfectivo());
    if (desactivado) {
        const ContadoresAcoso* c = dueno->GetContadoresAcoso();
        if (c == nullptr || !c->IsContadorC()) {
            desactivado = 0;
            dueno->QuitaEstado(PALABRA_CRIATURA_2, CRIATURA2_INUTILIZADO);
        }
    }
}

void Habitaculo::AvisaPasajerosAlemanes(Bicho* bicho)
{
    if (bicho == nullptr || bicho->GetBandoActual() != BANDO_ALEMAN_) return;
    for (NodoAnillo* n = pasajeros.GetPrimero(); n != pasajeros.GetCabeza(); n = n->siguiente) {
        Bicho* b = CLista<OcupacionPlaza*>::Valor(n)->pasajero;
        if (b->IsEstado(PALABRA_CRIATURA_2, AVISABLE_ALEMAN) && b->GetBandoActual() == BANDO_ALEMAN_)
            b->RecibeEvento(EVENTO_BAJAR_DEL_VEHICULO, dueno);
    }
    Actualiza();
    avisado = 1;
}

void Habitaculo::Inutiliza()
{
    activo = 0;
    desactivado = 1;
    if (dueno == nullptr) return;
    dueno->QuitaEstado(PALABRA_CRIATURA_2, CRIATURA2_LLEVA_VISIBLE);
    dueno->PonEstado(PALABRA_CRIATURA_2, CRIATURA2_INUTILIZADO);
}

int32_t Habitaculo::Reengancha()
{
    if (!configurado) return 1;
    for (NodoAnillo* n = pasajeros.GetPrimero(); n != pasajeros.GetCabeza(); n = n->siguiente) {
        OcupacionPlaza* o = CLista<OcupacionPlaza*>::Valor(n);
        PlazaHabitaculo* p = GetPlaza(o->plaza);
        o->asiento = p;
        if (o->sentado && p != nullptr) {
            p->ocupada = 1;
            p->ocupante = o;
        }
    }
    return 0;
}

// ---- Queries --------------------------------------------------------------------------------------

OcupacionPlaza* Habitaculo::GetConductor() const
{
    return numPlazas > 0 && plazas[0].conConductor ? plazas[0].ocupante : nullptr;
}

bool Habitaculo::IsConductorSentado() const { return numPlazas > 0 && plazas[0].conConductor; }

bool Habitaculo::IsPlazaCeroOcupada() const { return numPlazas > 0 && plazas[0].ocupada; }

int32_t Habitaculo::GetNumPlazasOcupadas() const
{
    int32_t n = 0;
    for (uint32_t i = 0; i < numPlazas; ++i) n += plazas[i].ocupada ? 1 : 0;
    return n;
}

OcupacionPlaza* Habitaculo::BuscaPasajero(const Bicho* bicho)
{
    if (!configurado || bicho == nullptr) return nullptr;
    for (NodoAnillo* n = pasajeros.GetPrimero(); n != pasajeros.GetCabeza(); n = n->siguiente)
        if (CLista<OcupacionPlaza*>::Valor(n)->pasajero == bicho) return CLista<OcupacionPlaza*>::Valor(n);
    return nullptr;
}

OcupacionPlaza* Habitaculo::GetPasajeroIndice(int32_t indice)
{
    int32_t i = 0;
    for (NodoAnillo* n = pasajeros.GetPrimero(); n != pasajeros.GetCabeza(); n = n->siguiente, ++i)
        if (i == indice) return CLista<OcupacionPlaza*>::Valor(n);
    return nullptr;
}

// The occupant of the k-th occupied seat (from 1) in seat order.
OcupacionPlaza* Habitaculo::PasajeroOcupado(int32_t k, bool saltaConductor)
{
    (void)saltaConductor;
    for (uint32_t i = 0; i < numPlazas; ++i)
        if (plazas[i].ocupada && --k == 0) return plazas[i].ocupante;
    return nullptr;
}

OcupacionPlaza* Habitaculo::GetPasajeroCualquiera()
{
    const int32_t n = pasajeros.GetCuenta();
    if (n == 0) return nullptr;
    const int32_t k = n == 1 ? 1 : 1 + aleatorio.Siguiente() % n;
    return PasajeroOcupado(k, false);
}

OcupacionPlaza* Habitaculo::GetPasajeroAlAzar()
{
    const int32_t n = pasajeros.GetCuenta();
    const bool conductor = IsConductorSentado();
    if (n == 0 || (n == 1 && conductor)) return nullptr;
    int32_t k = 1 + (n == 1 ? 0 : aleatorio.Siguiente() % n);
    if (conductor) k = n < 3 ? 2 : 2 + aleatorio.Siguiente() % (n - 1);
    return PasajeroOcupado(k, conductor);
}

OcupacionPlaza* Habitaculo::GetPasajeroMayor()
{
    const int32_t n = pasajeros.GetCuenta();
    if (n == 0 || (n == 1 && IsConductorSentado())) return nullptr;
    OcupacionPlaza* mayor = nullptr;
    for (uint32_t i = 0; i < numPlazas; ++i) {
        const PlazaHabitaculo& p = plazas[i];
        if (!p.ocupada || p.conConductor || p.ocupante == nullptr) continue;
        if (mayor == nullptr || p.ocupante->pasajero->GetVida() > mayor->pasajero->GetVida()) mayor = p.ocupante;
    }
    return mayor;
}

namespace {
template <class F>
int32_t Cuenta(CLista<OcupacionPlaza*>& lista, F cumple)
{
    int32_t n = 0;
    for (NodoAnillo* nodo = lista.GetPrimero(); nodo != lista.GetCabeza(); nodo = nodo->siguiente)
        n += cumple(CLista<OcupacionPlaza*>::Valor(nodo)->pasajero) ? 1 : 0;
    return n;
}
}  // namespace

int32_t Habitaculo::CuentaPasajerosAliados()
{
    return Cuenta(pasajeros, [](const Bicho* b) { return b->GetBandoDefinido() == BANDO_ALIADO_; });
}

int32_t Habitaculo::CuentaPasajerosAlemanes()
{
    return Cuenta(pasajeros, [](const Bicho* b) { return b->GetBandoDefinido() == BANDO_ALEMAN_; });
}

int32_t Habitaculo::CuentaAliadosLibres()
{
    return Cuenta(pasajeros, [](const Bicho* b) {
        return b->GetBandoDefinido() == BANDO_ALIADO_ && !b->IsEstado(PALABRA_ENTIDAD, ESTADO_MUERTO | ESTADO_QUITADO);
    });
}

int32_t Habitaculo::CuentaPasajerosMarcados()
{
    return Cuenta(pasajeros, [](const Bicho* b) { return Visible(b); });
}

bool Habitaculo::IsTipoConducible() const
{
    if (!configurado) return false;
    return (tipo >= 0 && tipo <= 6) || tipo == 8 || tipo == 9 || tipo == 15 || tipo == 18 || tipo == 19;
}

// ---- The walk ---------------------------------------------------------------------------------------

void Habitaculo::IniciaRecorrido() { recorrido.Inicia(&pasajeros, true); }

void Habitaculo::QuitaPasajeroActual()
{
    OcupacionPlaza* o = recorrido.Actual();
    if (o == nullptr) return;
    if (PlazaHabitaculo* p = o->asiento) {
        p->ocupada = p->conConductor = p->enExterior = 0;
        p->ocupante = nullptr;
    }
    recorrido.BorraActual();
    delete o;
    if (pasajeros.IsVacia()) avisado = 0;
}

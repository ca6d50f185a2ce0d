// The motor base's life cycle, start of tick, contacts, manual control, collision response and
// save block: the operations that need the whole entity.
#include "Juego/Navegacion/Motor.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/AvisoAtropello.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "base/AngulosBinarios.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

const Punto2D Motor::vectorCero;
int32_t Motor::s_pasadaColision = 0;

namespace {

constexpr int32_t CAPACIDAD_INICIAL = 8;
constexpr int32_t PASO_CRECIMIENTO = 4;
// The impact a destroying mover delivers (with the impact event).
constexpr int32_t PLANTILLA_IMPACTO_COLISION = 10;
// The fewest bytes a saved bicho reference and a saved contact record take, to bound their counts
// before anything is allocated.
constexpr uint64_t BYTES_MINIMOS_BICHO = 4;
constexpr uint64_t BYTES_MINIMOS_CONTACTO = 1 + 4 + 4 + 12 + 8;

// The number that orders two bichos' contacts: a more solid body (a lower collision class) ranks
// lower.
uint32_t RangoContacto(const Bicho* b) { return static_cast<uint32_t>(b->GetTipoColision()); }

// |a - b| as a binary angle difference, compared below a quarter turn.
bool MenosDeNoventaGrados(uint32_t a, uint32_t b)
{
    const int64_t diferencia = static_cast<int32_t>(a - b);
    return std::llabs(diferencia) < static_cast<int64_t>(ANGULO_90);
}

uint32_t AnguloHacia(const Vector3D& desde, const Vector3D& hasta)
{
    return static_cast<uint32_t>(AnguloDeVector(hasta.x - desde.x, hasta.y - desde.y));
}

int32_t GrabaCargaCuenta(int32_t guardando, int32_t* cuenta, uint64_t bytesPorElemento, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(guardando, cuenta, flujo)) return 1;
    if (guardando) return 0;
    return *cuenta < 0 || static_cast<uint64_t>(*cuenta) * bytesPorElemento > flujo->GetRestantes() ? 1 : 0;
}

// A bicho list: its count, then each bicho by name; on load each is appended.
int32_t GrabaCargaListaBichos(int32_t guardando, CArrayDin<Bicho*>& lista, FlujoGrabaCarga* flujo)
{
    int32_t cuenta = lista.GetCuenta();
    if (GrabaCargaCuenta(guardando, &cuenta, BYTES_MINIMOS_BICHO, flujo)) return 1;
    for (int32_t i = 0; i < cuenta; ++i) {
        Bicho* b = guardando ? lista[i] : nullptr;
        if (GrabaCargaBicho(guardando, &b, flujo)) return 1;
        if (!guardando) {
            const int32_t j = lista.Anade(1);
            if (j < 0) return 1;
            lista[j] = b;
        }
    }
    return 0;
}

int32_t GrabaCargaContacto(int32_t guardando, ContactoMotor* c, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(guardando, &c->tipo, flujo) || GrabaCargaValor(guardando, &c->palabra1, flujo) ||
                   GrabaCargaValor(guardando, &c->palabra2, flujo) || GrabaCargaVector(guardando, &c->punto, flujo) ||
                   GrabaCargaPunteroPoligono(guardando, &c->poligono, flujo)
               ? 1
               : 0;
}

}  // namespace

int32_t GrabaCargaDesplazamiento(int32_t direccion, Desplazamiento* paso, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, &paso->angulo, flujo) || GrabaCargaValor(direccion, &paso->pasoAngulo, flujo) ||
                   GrabaCargaVector(direccion, &paso->destino, flujo) ||
                   GrabaCargaPunteroPoligono(direccion, &paso->poligono, flujo) ||
                   GrabaCargaValor(direccion, &paso->palabra, flujo) || GrabaCargaValor(direccion, &paso->dx, flujo) ||
                   GrabaCargaValor(direccion, &paso->dy, flujo)
               ? 1
               : 0;
}

// ---- Life cycle ------------------------------------------------------------------------------

Motor::Motor()
{
    // A list whose first block cannot be had starts with no storage and capacity 0; its first
    // append then asks for a block of its own, and fails cleanly when that too is refused.
    contactos.Inicializa(CAPACIDAD_INICIAL, PASO_CRECIMIENTO);
    contactosActivos.Inicializa(CAPACIDAD_INICIAL, PASO_CRECIMIENTO);
    contactosPasivos.Inicializa(CAPACIDAD_INICIAL, PASO_CRECIMIENTO);
    volumenesEspeciales.Inicializa(CAPACIDAD_INICIAL, PASO_CRECIMIENTO);
}

Motor::~Motor()
{
    if (configurado) LiberaZonasAtropello();
    // The zones of an unconfigured motor can only be those a failed read left behind.
    if (flags & MOTOR_AVISO_ATROPELLO) delete avisoAtropello;
}

void Motor::Reinicia()
{
    bicho = nullptr;
    filtroPoligono = nullptr;
    marcaEmpuje = MARCA_EMPUJE_INICIAL;
    colisionActiva = MOTOR_SIN_COLISION;
    flags = 0;
    tolerancia1 = tolerancia2 = 1e-6f;
    estado = MOV_PARADO;
    contactos.Trunca(0);
    contactosActivos.Trunca(0);
    contactosPasivos.Trunca(0);
    volumenesEspeciales.Trunca(0);
    avisoAtropello = nullptr;
    ticksEspera = 0;
    destruible = destruye = atropellaSiempre = 0;
    controlAnterior = control = 0;
    tickControlAnterior = tickControl = 0;
    giroRapido = 0;
    ticksGiro = 0;
    marcaCambioEscenario = ticksCambioEscenario = 0;
    poligonoCambioEscenario = nullptr;
    posAnterior = posActual = Vector3D();
}

void Motor::LiberaZonasAtropello()
{
    if (flags & MOTOR_AVISO_ATROPELLO) {
        delete avisoAtropello;
        avisoAtropello = nullptr;
        flags &= ~MOTOR_AVISO_ATROPELLO;
    }
    contactosActivos.Trunca(0);
    contactosPasivos.Trunca(0);
    volumenesEspeciales.Trunca(0);
}

int32_t Motor::Configura(const NodoDatos* nodo, Bicho* dueno)
{
    const int32_t resultado = SetBicho(dueno);
    if (resultado == 0 && nodo != nullptr) {
        auto* aviso = new (std::nothrow) AvisoAtropello;
        if (aviso != nullptr && aviso->Lee(nodo) == 0) {
            avisoAtropello = aviso;
            flags |= MOTOR_AVISO_ATROPELLO;
        } else {
            delete aviso;
            flags &= ~MOTOR_AVISO_ATROPELLO;
        }
    }
    destruye = nodo != nullptr && nodo->GetInt("DESTRUYE_POR_COLISION", 0) == 1 ? 1 : 0;
    destruible = nodo != nullptr && nodo->GetInt("DESTRUIBLE_POR_COLISION", 0) == 1 ? 1 : 0;
    return resultado;
}

int32_t Motor::SetBicho(Bicho* dueno)
{
    Libera();
    Reinicia();
    if (dueno == nullptr) return 1;
    bicho = dueno;
    if (dueno->IsCargado()) posAnterior = posActual = dueno->GetPosicion();
    configurado = 1;
    return 0;
}

int32_t Motor::Libera()
{
    if (!configurado) return 0;
    LiberaZonasAtropello();
    configurado = 0;
    return 0;
}

// ---- Start of tick ---------------------------------------------------------------------------

int32_t Motor::InicioTick()
{
    ArrancaTick();
    VaciaContactos();
    return 0;
}

void Motor::ArrancaTick()
{
    if (bicho != nullptr && bicho->IsCargado()) {
        posAnterior = posActual;
        posActual = bicho->GetPosicion();
    }
    if (ticksEspera > 0) --ticksEspera;
    if (bicho != nullptr && bicho->GetAnimador() != nullptr)
        bicho->GetAnimador()->SetSueloMarcado(IsSobrePoligonoEspecial());
    if ((flags & MOTOR_CONTROL_MANUAL) && ticksGiro > 0 && --ticksGiro == 0) giroRapido = 0;
    if (ticksCambioEscenario > 0 && --ticksCambioEscenario == 0) {
        marcaCambioEscenario = 0;
        poligonoCambioEscenario = nullptr;
    }
}

void Motor::VaciaContactos()
{
    contactos.Trunca(0);
    contactosActivos.Trunca(0);
    contactosPasivos.Trunca(0);
    volumenesEspeciales.Trunca(0);
}

bool Motor::IsSobrePoligonoEspecial()
{
    const PoligonoMapa* p = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    return p != nullptr && (p->flags & (POLIGONO_SOMBRA | POLIGONO_FUERA_MAPA)) != 0;
}

// ---- Contacts ---------------------------------------------------------------------------------

void Motor::AnadeContactoActivo(Bicho* otro)
{
    if (bicho == nullptr || otro == nullptr || RangoContacto(bicho) < RangoContacto(otro)) return;
    if (const int32_t i = contactosActivos.Anade(1); i >= 0) contactosActivos[i] = otro;
}

void Motor::AnadeContactoPasivo(Bicho* otro)
{
    if (bicho == nullptr || otro == nullptr || RangoContacto(bicho) < RangoContacto(otro)) return;
    if (const int32_t i = contactosPasivos.Anade(1); i >= 0) contactosPasivos[i] = otro;
}

bool Motor::AnadeContacto(const ContactoMotor* contacto)
{
    if (contacto == nullptr) return false;
    const int32_t i = contactos.Anade(1);
    if (i < 0) return false;
    contactos[i] = *contacto;
    contactos[i].tipo = 0;
    return true;
}

bool Motor::AnadeContactoB(const ContactoMotor* contacto)
{
    if (!AnadeContacto(contacto)) return false;
    contactos[contactos.GetCuenta() - 1].tipo = 1;
    return true;
}

// ---- Manual control ---------------------------------------------------------------------------

bool Motor::EmpiezaControlManual()
{
    if (flags & MOTOR_CONTROL_MANUAL) return false;
    flags |= MOTOR_CONTROL_MANUAL;
    controlAnterior = control = 0;
    tickControlAnterior = tickControl = static_cast<int32_t>(TickMision());
    giroRapido = 0;
    ticksGiro = 0;
    return true;
}

bool Motor::TerminaControlManual()
{
    if (!(flags & MOTOR_CONTROL_MANUAL)) return false;
    flags &= ~MOTOR_CONTROL_MANUAL;
    return true;
}

uint32_t Motor::ControlManual(uint32_t bits)
{
    controlAnterior = control;
    control = bits;
    tickControlAnterior = tickControl;
    tickControl = static_cast<int32_t>(TickMision());
    if (bits & CONTROL_ACCION) ControlAccion();
    if (bits & CONTROL_ACCION2) ControlAccion2();
    if (IsAdelante()) ControlAdelante();
    if (IsAtras()) ControlAtras();
    const bool giro = IsGiraIzquierda() || IsGiraDerecha();
    if (giro) {
        // A turn key pressed right after releasing the back key alone: the quick turn.
        const int64_t ticks = static_cast<int64_t>(tickControl) - tickControlAnterior;
        if (IsAtrasAnterior() && !IsAtras() && ticks >= -1 && ticks <= 1) giroRapido = 1;
        ticksGiro = 2;
        if (IsGiraIzquierda())
            ControlGiraIzquierda();
        else
            ControlGiraDerecha();
    }
    if (IsLateralIzquierda()) ControlLateralIzquierda();
    if (IsLateralDerecha()) ControlLateralDerecha();
    if (!giro) giroRapido = 0;
    return bits;
}

void Motor::ConduceSimple(float a, float b, uint32_t ritmoGiro) { Conduce(ritmoGiro, a, b, 0.0f, 0.0f); }

void Motor::SetVelocidadAngularGrados(float gradosPorTick)
{
    const double unidades = std::trunc(static_cast<double>(gradosPorTick) * 4294967296.0 / 360.0);
    const int64_t entero = std::fabs(unidades) < 9.0e18 ? static_cast<int64_t>(unidades) : 0;
    SetVelocidadAngular(static_cast<uint32_t>(entero));
}

// ---- Collisions -------------------------------------------------------------------------------

bool Motor::ColisionaConBichos(Desplazamiento* paso)
{
    if (bicho == nullptr || bicho->GetVolumenColision() == nullptr) return false;
    CListaProtegida<Bicho*>* choc = GetListaChocMundoEnCurso();
    if (choc == nullptr) return false;
    CIteradorListaProtegida<Bicho*> it;
    for (it.Inicia(choc, true); !it.iterador.IsFinal(); it.iterador.Avanza()) {
        Bicho* otro = it.iterador.Actual();
        if (otro != nullptr && otro != bicho && ColisionaConBicho(paso, otro)) return true;
    }
    return false;
}

bool Motor::RespondeAColision(Desplazamiento* paso)
{
    if (bicho == nullptr || bicho->GetVolumenColision() == nullptr || bicho->GetPoligono() == nullptr) return false;
    CListaProtegida<Bicho*>* choc = GetListaChocMundoEnCurso();
    if (choc == nullptr) return false;
    bool bloqueado = false;
    CIteradorListaProtegida<Bicho*> it;
    for (it.Inicia(choc, true); !bloqueado && !it.iterador.IsFinal(); it.iterador.Avanza()) {
        Bicho* otro = it.iterador.Actual();
        Motor* suyo = otro != nullptr ? otro->GetMotor() : nullptr;
        if (otro == bicho || suyo == nullptr || suyo->colisionActiva == MOTOR_SIN_COLISION) continue;
        bloqueado = ColisionaConBicho(paso, otro);
        if (!bloqueado) continue;
        ResuelveDestruccion(paso, otro, suyo);
        bloqueado = Empujar(paso, otro, suyo);
    }
    return bloqueado;
}

void Motor::ResuelveDestruccion(const Desplazamiento* paso, Bicho* otro, Motor* suyo)
{
    Bicho* victima = nullptr;
    uint32_t rumboImpacto = 0;
    uint32_t rumboMovimiento = 0;
    if (destruye && suyo->destruible && GetModuloVelocidad() > 0.0f) {
        rumboImpacto = AnguloHacia(paso->destino, otro->GetPosicion());
        const Punto2D* v = GetVectorVelocidad();
        rumboMovimiento = static_cast<uint32_t>(AnguloDeVector(v->x, v->y));
        victima = otro;
    } else if (suyo->destruye && destruible && suyo->GetModuloVelocidad() > 0.0f) {
        rumboImpacto = AnguloHacia(otro->GetPosicion(), paso->destino);
        const Punto2D* v = suyo->GetVectorVelocidad();
        rumboMovimiento = static_cast<uint32_t>(AnguloDeVector(v->x, v->y));
        victima = bicho;
    }
    if (victima == nullptr || !MenosDeNoventaGrados(rumboImpacto, rumboMovimiento)) return;
    // Every receiver of an impact reads the impact record (who hit, from where, with what), so the
    // template's descriptor travels inside one, the hitting body as its source.
    DescImpacto descriptor;
    descriptor.Inicializa(PLANTILLA_IMPACTO_COLISION);
    Bicho* fuente = victima == otro ? bicho : otro;
    ImpactoBicho impacto;
    impacto.fuente = fuente;
    impacto.descriptor = &descriptor;
    impacto.x = fuente->GetPosicion().x;
    impacto.y = fuente->GetPosicion().y;
    impacto.z = fuente->GetPosicion().z;
    impacto.poligono = fuente->GetPoligono();
    victima->RecibeEvento(EVENTO_IMPACTO, &impacto);
}

bool Motor::Empujar(const Desplazamiento* paso, Bicho* otro, Motor* suyo)
{
    if (RangoContacto(otro) < RangoContacto(bicho) || s_pasadaColision == marcaEmpuje ||
        (paso->dx == 0.0f && paso->dy == 0.0f))
        return true;
    marcaEmpuje = s_pasadaColision;
    const Empuje empuje{bicho, paso->destino, paso->dx * 1.1f, paso->dy * 1.1f};
    suyo->ReiniciaEmpujes();
    suyo->Empuja(&empuje);
    const Desplazamiento* propuesto = suyo->GetDesplazamiento();
    if (propuesto == nullptr) return true;
    Desplazamiento copia = *propuesto;
    if (!suyo->PruebaDesplazamiento(&copia)) return true;
    if (ColisionaVolumenes(const_cast<Desplazamiento*>(paso), otro, &copia.destino, copia.angulo)) return true;
    suyo->AplicaDesplazamiento(&copia);
    return false;
}

bool Motor::IsLugarLibre(const Vector3D& punto, PoligonoMapa* poligono)
{
    return IsLugarLibreConRumbo(punto, poligono, bicho != nullptr ? bicho->GetAngulo() : 0);
}

bool Motor::IsLugarLibreConRumbo(const Vector3D& punto, PoligonoMapa* poligono, uint32_t rumbo)
{
    Desplazamiento paso;
    paso.angulo = rumbo;
    paso.destino = punto;
    paso.poligono = poligono;
    return IsDestinoValido(&paso) && !ColisionaConBichos(&paso);
}

// ---- Save block --------------------------------------------------------------------------------

int32_t Motor::Serializa(int32_t guardando, FlujoGrabaCarga* flujo) { return SerializaBase(guardando, flujo); }

int32_t Motor::SerializaBase(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) {
        Libera();
        Reinicia();
    }
    const int32_t resultado = SerializaCuerpo(guardando, flujo);
    // A load cut short leaves the motor unconfigured; a save that fails leaves it as it was.
    if (resultado != 0 && !guardando) {
        LiberaZonasAtropello();
        configurado = 0;
    }
    if (!guardando) marcaEmpuje = MARCA_EMPUJE_INICIAL;
    return resultado;
}

int32_t Motor::SerializaCuerpo(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(guardando, &configurado, flujo)) return 1;
    if (!configurado) return 0;
    if (GrabaCargaBicho(guardando, &bicho, flujo) || GrabaCargaValor(guardando, &estado, flujo) ||
        GrabaCargaValor(guardando, &colisionActiva, flujo) || GrabaCargaValor(guardando, &flags, flujo) ||
        GrabaCargaValor(guardando, &tolerancia1, flujo) || GrabaCargaValor(guardando, &tolerancia2, flujo))
        return 1;
    // The zones are present by the word below, whatever the saved flag word says.
    const bool conZonas = guardando && (flags & MOTOR_AVISO_ATROPELLO) && avisoAtropello != nullptr;
    if (!guardando) flags &= ~MOTOR_AVISO_ATROPELLO;
    if (GrabaCargaListaBichos(guardando, contactosActivos, flujo) ||
        GrabaCargaListaBichos(guardando, contactosPasivos, flujo))
        return 1;
    // No pass fills the special volumes; a save that holds some cannot be read back until the
    // special-volume record is built.
    int32_t numVolumenes = guardando ? 0 : -1;
    if (GrabaCargaValor(guardando, &numVolumenes, flujo) || numVolumenes != 0) return 1;
    if (SerializaContactos(guardando, flujo)) return 1;
    int32_t presencia = conZonas ? 1 : 0;
    if (GrabaCargaValor(guardando, &presencia, flujo)) return 1;
    if (presencia != 0) {
        if (!guardando) {
            avisoAtropello = new (std::nothrow) AvisoAtropello;
            if (avisoAtropello == nullptr) return 1;
            flags |= MOTOR_AVISO_ATROPELLO;
        }
        if (avisoAtropello->Serializa(guardando, flujo)) return 1;
    }
    if (GrabaCargaValor(guardando, &ticksEspera, flujo) || GrabaCargaVector(guardando, &posAnterior, flujo) ||
        GrabaCargaVector(guardando, &posActual, flujo) || GrabaCargaValor(guardando, &atropellaSiempre, flujo) ||
        GrabaCargaValor(guardando, &destruible, flujo) || GrabaCargaValor(guardando, &destruye, flujo))
        return 1;
    return GrabaCargaValor(guardando, &controlAnterior, flujo) || GrabaCargaValor(guardando, &control, flujo) ||
                   GrabaCargaValor(guardando, &tickControlAnterior, flujo) ||
                   GrabaCargaValor(guardando, &tickControl, flujo) || GrabaCargaValor(guardando, &giroRapido, flujo) ||
                   GrabaCargaValor(guardando, &ticksGiro, flujo)
               ? 1
               : 0;
}

int32_t Motor::SerializaContactos(int32_t guardando, FlujoGrabaCarga* flujo)
{
    int32_t cuenta = contactos.GetCuenta();
    if (GrabaCargaCuenta(guardando, &cuenta, BYTES_MINIMOS_CONTACTO, flujo)) return 1;
    // On load the list is rebuilt with the saved count as its capacity.
    if (!guardando && cuenta > 0 && !contactos.Inicializa(cuenta, PASO_CRECIMIENTO)) return 1;
    for (int32_t i = 0; i < cuenta; ++i) {
        ContactoMotor c = guardando ? contactos[i] : ContactoMotor();
        if (GrabaCargaContacto(guardando, &c, flujo)) return 1;
        if (!guardando) {
            const int32_t j = contactos.Anade(1);
            if (j < 0) return 1;
            contactos[j] = c;
        }
    }
    return 0;
}

// The passage objects a bicho uses (window, door, ladder, ladder access and one further object),
// the narrow passage it reserves, heading for an object, the door it operates and whether another
// bicho is within its handling reach.
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Mapa/PruebasVolumenes.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Navegacion/EstadosMovimiento.h"

namespace {

constexpr int32_t TIPO_VENTANA = 1;
constexpr int32_t TIPO_ESCALA = 3;
constexpr int32_t TIPO_ESCALA_B = 70;
constexpr int32_t TIPO_ESCALA_C = 122;
constexpr int32_t TIPO_ACCESO_ESCALA = 54;
// The step up or down a walker may take on the way to what it handles.
constexpr float HOLGURA_MANEJO = 100.0f;

ServiciosColocacion& C() { return GetServiciosColocacion(); }

const DatosPuerta* DatosDePuerta(const Bicho* b)
{
    return b != nullptr && b->GetTipoCompor() == TIPO_COMPOR_PUERTA ? static_cast<const DatosPuerta*>(b->GetDatosTipo())
                                                                    : nullptr;
}

// The scenario index of a polygon, -1 when it has none or lies out of the world's range.
int32_t EscenarioDe(const PoligonoMapa* p) { return p != nullptr ? GetIndiceEscenarioPoligono(p) : -1; }

// A door and the door of the other side of its opening receive the event.
void AvisaPuerta(Bicho* puerta, int32_t evento, Bicho* fuente)
{
    puerta->RecibeEvento(evento, fuente);
    if (const DatosPuerta* d = DatosDePuerta(puerta)) {
        if (Bicho* otra = BichoDeEnlace(d->otroLado)) otra->RecibeEvento(evento, fuente);
    }
}

}  // namespace

// ---- Passage objects in use ----------------------------------------------------------------

void Bicho::SetPasoEnUso(int32_t hueco, Bicho* objeto, bool marcaDummy)
{
    objetosPaso[hueco] = objeto;
    if (marcaDummy && dummy != nullptr) dummy->flags |= FL_DUMMY_VISIBLE;
}

void Bicho::QuitaPasoEnUso(int32_t hueco)
{
    objetosPaso[hueco] = nullptr;
    if (dummy != nullptr) dummy->flags &= ~FL_DUMMY_VISIBLE;
}

void Bicho::SetVentanaEnUso(Bicho* objeto, bool marcaDummy)
{
    if (objeto != nullptr && objeto->datosTipo != nullptr && objeto->tipoCompor == TIPO_VENTANA)
        SetPasoEnUso(PASO_VENTANA, objeto, marcaDummy);
}

void Bicho::SetPuertaEnUso(Bicho* objeto, bool marcaDummy)
{
    if (objeto != nullptr && objeto->datosTipo != nullptr && objeto->tipoCompor == TIPO_COMPOR_PUERTA)
        SetPasoEnUso(PASO_PUERTA, objeto, marcaDummy);
}

void Bicho::SetEscalaEnUso(Bicho* objeto, bool marcaDummy)
{
    if (objeto == nullptr || objeto->datosTipo == nullptr) return;
    const int32_t t = objeto->tipoCompor;
    if (t == TIPO_ESCALA || t == TIPO_ESCALA_B || t == TIPO_ESCALA_C) SetPasoEnUso(PASO_ESCALA, objeto, marcaDummy);
}

void Bicho::SetAccesoEscalaEnUso(Bicho* objeto, bool marcaDummy)
{
    if (objeto != nullptr && objeto->datosTipo != nullptr && objeto->tipoCompor == TIPO_ACCESO_ESCALA)
        SetPasoEnUso(PASO_ACCESO_ESCALA, objeto, marcaDummy);
}

void Bicho::SetObjetoEnUso5(Bicho* objeto, bool marcaDummy)
{
    if (objeto != nullptr && objeto->datosTipo != nullptr) SetPasoEnUso(PASO_OTRO, objeto, marcaDummy);
}

Bicho* Bicho::GetObjetoEnUso() const
{
    for (int32_t hueco : {PASO_OTRO, PASO_VENTANA, PASO_PUERTA, PASO_ESCALA, PASO_ACCESO_ESCALA}) {
        if (objetosPaso[hueco] != nullptr) return objetosPaso[hueco];
    }
    return nullptr;
}

bool Bicho::GetPosVentanaEnUso(PosMundo& salida) const
{
    const DatosVentana* d = C().GetDatosVentana(objetosPaso[PASO_VENTANA]);
    if (objetosPaso[PASO_VENTANA] == nullptr || d == nullptr) return false;
    salida = d->salida;
    return true;
}

bool Bicho::GetDatosVentanaEnUso(Bicho*& bicho, int32_t& valor) const
{
    const DatosVentana* d = C().GetDatosVentana(objetosPaso[PASO_VENTANA]);
    if (objetosPaso[PASO_VENTANA] == nullptr || d == nullptr) return false;
    bicho = d->enlazada;
    valor = d->escenaSalida;
    return true;
}

bool Bicho::GetAnguloVentanaEnUso(uint32_t& salida) const
{
    const DatosVentana* d = C().GetDatosVentana(objetosPaso[PASO_VENTANA]);
    if (objetosPaso[PASO_VENTANA] == nullptr || d == nullptr) return false;
    salida = d->angulo;
    return true;
}

Bicho* Bicho::GetBichoVentanaEnUso() const
{
    const DatosVentana* d = C().GetDatosVentana(objetosPaso[PASO_VENTANA]);
    return objetosPaso[PASO_VENTANA] != nullptr && d != nullptr ? d->enlazada : nullptr;
}

bool Bicho::GetPosPuertaEnUso(PosMundo& salida) const
{
    const DatosPuerta* d = DatosDePuerta(objetosPaso[PASO_PUERTA]);
    if (d == nullptr) return false;
    salida = {d->posicionSalida.x, d->posicionSalida.y, d->posicionSalida.z, d->poligonoSalida};
    return true;
}

bool Bicho::GetAnguloPuertaEnUso(uint32_t& salida) const
{
    const DatosPuerta* d = DatosDePuerta(objetosPaso[PASO_PUERTA]);
    if (d == nullptr) return false;
    salida = d->anguloSalida;
    return true;
}

bool Bicho::GetFlagsPuertaEnUso(uint16_t& salida) const
{
    const DatosPuerta* d = DatosDePuerta(objetosPaso[PASO_PUERTA]);
    if (d == nullptr) return false;
    salida = d->flagsPuerta;
    return true;
}

int32_t Bicho::GetEscenarioDestinoEscala() const
{
    const Bicho* escala = objetosPaso[PASO_ESCALA];
    if (escala == nullptr) return 0;
    if (escala->tipoCompor == TIPO_ESCALA) return EscenarioDe(escala->poligono);
    if (escala->tipoCompor != TIPO_ESCALA_B && escala->tipoCompor != TIPO_ESCALA_C) return 0;
    const Bicho* extremo = C().GetExtremoEnlazadoEscala(escala);
    return extremo != nullptr ? EscenarioDe(extremo->poligono) : 0;
}

int32_t Bicho::GetEscenarioAccesoEscala() const
{
    const Bicho* acceso = objetosPaso[PASO_ACCESO_ESCALA];
    return acceso != nullptr ? EscenarioDe(acceso->poligono) : -1;
}

// ---- Passage reservation -------------------------------------------------------------------

bool Bicho::TomaReservaPaso(PosicionNombrada* posicion)
{
    if (posicion == nullptr || posicion->ocupante != nullptr) return false;
    reservaPaso = posicion;
    posicion->SetOcupante(this);
    return true;
}

void Bicho::FuerzaReservaPaso(PosicionNombrada* posicion)
{
    reservaPaso = posicion;
    if (posicion != nullptr) posicion->SetOcupante(this);
}

void Bicho::DejaReservaPaso()
{
    if (PosicionNombrada* p = GetReservaPaso()) p->Libera(this);
}

void Bicho::LiberaReservaPaso()
{
    if (PosicionNombrada* p = GetReservaPaso()) p->LiberaSiempre();
    reservaPaso = nullptr;
}

// ---- Driving to objects and operating them ------------------------------------------------

bool Bicho::ConduceHacia(Bicho* objeto)
{
    if (objeto == nullptr) return false;
    SetApoyoObjeto(objeto);
    Vector3D destino = objeto->posicion;
    PoligonoMapa* suelo = objeto->poligono;
    uint32_t rumbo = objeto->angulo;
    if (objeto->tipoCompor == TIPO_VENTANA) {
        if (const DatosVentana* d = C().GetDatosVentana(objeto)) {
            destino = {d->salida.x, d->salida.y, d->salida.z};
            suelo = d->salida.poligono;
            rumbo = d->angulo;
        }
    } else if (const DatosPuerta* d = DatosDePuerta(objeto)) {
        destino = d->posicionSalida;
        suelo = d->poligonoSalida;
        rumbo = d->anguloSalida;
    }
    bool llegado = true;
    if (motor != nullptr) {
        C().IrAObjetoEscenario(this, destino, suelo, rumbo, objeto);
        llegado = C().GetEstadoMovimiento(this) == MOV_TERMINADO;
    } else {
        Desplaza(destino, rumbo, EscenarioDe(suelo) >= 0 ? EscenarioDe(suelo) : escenario, suelo, 0);
    }
    if (bandoActual == BANDO_ALIADO) objeto->RecibeEvento(EVENTO_CONDUCIDO_HACIA, this);
    return llegado;
}

void Bicho::SetObjetoManipulado(Bicho* objeto, int32_t valor)
{
    objetoManipulado.Enlaza(objeto);
    valorManipulado = valor;
    if (objeto != nullptr && objeto->tipoCompor == TIPO_COMPOR_PUERTA)
        AvisaPuerta(objeto, EVENTO_PUERTA_MANIPULADA, this);
}

void Bicho::QuitaObjetoManipulado()
{
    if (Bicho* objeto = objetoManipulado.Get(); objeto != nullptr && objeto->tipoCompor == TIPO_COMPOR_PUERTA)
        AvisaPuerta(objeto, EVENTO_PUERTA_SOLTADA, this);
    objetoManipulado.Desenlaza();
    valorManipulado = 0;
}

bool Bicho::BichoEnRadioManejo(Bicho* otro)
{
    if (otro == nullptr || volumenColision == nullptr || volumenColision->GetTipo() != VOLUMEN_CILINDRO) return false;
    if (otro->escenario != escenario || otro->volumenColision == nullptr) return false;
    VolumenColision& b = *otro->volumenColision;
    float d2 = 0.0f;
    switch (b.GetTipo()) {
    case VOLUMEN_CILINDRO: d2 = DistanciaCuadradaCilindros(*volumenColision, posicion, b, otro->posicion); break;
    case VOLUMEN_POLIGONO:
        d2 = DistanciaCuadradaCilindroPoligono(*volumenColision, posicion, b, otro->posicion,
                                               static_cast<int32_t>(otro->angulo));
        break;
    case VOLUMEN_PUNTO: d2 = DistanciaCuadradaCilindroPunto(*volumenColision, posicion, b, otro->posicion); break;
    default: return false;
    }
    if (d2 > radioExtraManejo * radioExtraManejo) return false;
    // A walker must be able to pass between the two over walkable floor.
    const GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(escenario);
    return g != nullptr && g->IsCaminoLibre(posicion, otro->posicion, poligono, HOLGURA_MANEJO, HOLGURA_MANEJO, nullptr,
                                            nullptr, nullptr);
}

#include "Juego/Bichos/Acciones.h"

#include <cmath>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/ReceptorImpactos.h"
#include "Juego/Bichos/ServiciosAcciones.h"
#include "Juego/Bichos/ServiciosVigilador.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Mapa/VolumenColision.h"

namespace {

ServiciosAcciones s_sinServicios;
ServiciosAcciones* s_servicios = &s_sinServicios;

bool s_marcaSonidos = false;
int32_t s_dificultadCacheada = 1;

constexpr int32_t TIPO_COMPOR_VEHICULO = 23;

ServiciosAcciones& Srv() { return *s_servicios; }

float AlturaVolumen(const Bicho* b)
{
    return b->GetVolumenColision() != nullptr ? b->GetVolumenColision()->GetAltura() : 0.0f;
}

// The end of a bicho: the vehicle it rides (raised by the greater collision height when both
// have a volume), else its own position raised by its collision height.
void ExtremoDe(Bicho* b, Vector3D& punto, PoligonoMapa*& poligono)
{
    if (b->GetVehiculo() != nullptr) {
        Bicho* v = b->GetVehiculo();
        poligono = v->GetPoligono();
        punto = v->GetPosicion();
        if (v->GetVolumenColision() != nullptr && b->GetVolumenColision() != nullptr) {
            const float hv = AlturaVolumen(v);
            const float hb = AlturaVolumen(b);
            punto.z += hv > hb ? hv : hb;
        }
        return;
    }
    poligono = b->GetPoligono();
    punto = b->GetPosicion();
    if (b->GetVolumenColision() != nullptr) {
        punto.z += AlturaVolumen(b);
    }
}

int32_t EscenaDeBicho(const Bicho* b) { return Srv().GetIndiceEscenario(b->GetPoligono()); }

// Moves `p` horizontally toward `hacia` by `d`.
void Acerca(Vector3D& p, const Vector3D& hacia, float d)
{
    const float dx = hacia.x - p.x;
    const float dy = hacia.y - p.y;
    const float l = std::sqrt(dx * dx + dy * dy);
    if (l > 0.0f) {
        p.x += dx / l * d;
        p.y += dy / l * d;
    }
}

// The actor end of the window families: false when the actor uses no window.
bool ResuelveActorVentana(DescriptorAccion& d, Bicho* actor)
{
    d.actor = actor;
    Bicho* ventana = Srv().GetVentanaEnUso(actor);
    const DatosVentana* datos = ventana != nullptr ? Srv().GetDatosVentana(ventana) : nullptr;
    if (datos == nullptr) {
        return false;
    }
    d.ventana = ventana;
    d.puntoVentana = {datos->salida.x, datos->salida.y, datos->salida.z};
    d.poligonoVentana = datos->salida.poligono;
    if (actor->GetVolumenColision() != nullptr) {
        d.puntoVentana.z += AlturaVolumen(actor);
    }
    d.puntoActor = actor->GetPosicion();
    d.poligonoActor = actor->GetPoligono();
    return true;
}

void ResuelveObjetivoBicho(DescriptorAccion& d, Bicho* objetivo)
{
    d.objetivo = objetivo;
    PoligonoMapa* ignorado = nullptr;
    ExtremoDe(objetivo, d.puntoObjetivo, ignorado);
    d.poligonoObjetivo = objetivo->GetPoligono();
}

void ResuelveObjetivoPunto(DescriptorAccion& d, const PuntoObjeto& punto)
{
    d.objetivo = punto.dueno;
    d.puntoObjetivo = punto.posicion;
    d.poligonoObjetivo = punto.poligono;
    if (punto.dueno != nullptr) {
        d.posicionPropiaObjetivo = punto.dueno->GetPosicion();
        d.poligonoPropioObjetivo = punto.dueno->GetPoligono();
    }
}

void CierraResolucion(DescriptorAccion& d, int32_t escena)
{
    if (d.sustituyeDano) {
        d.valorDano = 0;
    }
    if (d.siemprePosible) {
        d.escenaObjetivo = escena;
    }
}

uint32_t LimiteApertura(float apertura)
{
    return static_cast<uint32_t>(static_cast<int64_t>(std::fabs(apertura) * 0.5 * UNIDADES_ANGULO_POR_GRADO));
}

// The checks of a resolved copy, in order: the window faced, the "always" flags, the distance
// (with or without height), the line test, and the window and sector.
bool Comprueba(const DescriptorAccion& d, int32_t clase, float escala, bool familiaVentana)
{
    if (familiaVentana && !d.CompruebaEncaraVentana()) {
        return false;
    }
    if (d.siemprePosible || d.siempre) {
        return true;
    }
    if ((d.opciones & OPCION_SIN_DISTANCIA) == 0) {
        const bool toca = d.probando ? d.distanciaAlProbar != 0 : d.distanciaAlEjecutar != 0;
        if (toca) {
            const bool ok = d.distanciaConAltura ? d.CompruebaDistanciaAlt(clase) : d.CompruebaDistancia(clase, escala);
            if (!ok) {
                return false;
            }
        }
    }
    if (d.pruebaLinea && !d.CompruebaLinea()) {
        return false;
    }
    return d.CompruebaVentanaYSector();
}

DescriptorAccion Copia(int32_t accion, int32_t opciones, bool probando)
{
    DescriptorAccion d = GetDescriptorAccion(accion);
    d.probando = probando ? 1 : 0;
    d.opciones = opciones;
    d.siempre = 0;
    return d;
}

void Ejecutar(DescriptorAccion& d, int32_t clase, float escala, bool familiaVentana)
{
    if ((d.opciones & OPCION_VALIDA_ANTES) != 0 && !Comprueba(d, clase, escala, familiaVentana)) {
        return;
    }
    d.Ejecuta();
}

}  // namespace

void PonServiciosAcciones(ServiciosAcciones* servicios)
{
    s_servicios = servicios != nullptr ? servicios : &s_sinServicios;
}

ServiciosAcciones& GetServiciosAcciones() { return *s_servicios; }

uint32_t AnguloBinarioDe(float dx, float dy)
{
    const double a = std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * (2147483648.0 / M_PI);
    return static_cast<uint32_t>(static_cast<int64_t>(a));
}

uint32_t DiferenciaAngulo(uint32_t a, uint32_t b)
{
    const auto d = static_cast<int32_t>(a - b);
    if (d == INT32_MIN) {
        return 0x7FFFFFFFu;
    }
    return static_cast<uint32_t>(d < 0 ? -d : d);
}

// ---- Geometry resolution ----

void DescriptorAccion::ResuelveGeometria(Bicho* nuevoActor, Bicho* nuevoObjetivo)
{
    actor = nuevoActor;
    ExtremoDe(nuevoActor, puntoActor, poligonoActor);
    ResuelveObjetivoBicho(*this, nuevoObjetivo);
    CierraResolucion(*this, EscenaDeBicho(nuevoObjetivo));
}

bool DescriptorAccion::ResuelveGeometriaVentana(Bicho* nuevoActor, Bicho* nuevoObjetivo)
{
    if (!ResuelveActorVentana(*this, nuevoActor)) {
        return false;
    }
    ResuelveObjetivoBicho(*this, nuevoObjetivo);
    CierraResolucion(*this, EscenaDeBicho(nuevoObjetivo));
    return true;
}

void DescriptorAccion::ResuelveGeometriaPuntoObjeto(Bicho* nuevoActor, const PuntoObjeto& punto)
{
    actor = nuevoActor;
    ExtremoDe(nuevoActor, puntoActor, poligonoActor);
    ResuelveObjetivoPunto(*this, punto);
    CierraResolucion(*this, punto.dueno != nullptr ? EscenaDeBicho(punto.dueno) : -1);
}

bool DescriptorAccion::ResuelveGeometriaVentanaPuntoObjeto(Bicho* nuevoActor, const PuntoObjeto& punto)
{
    if (!ResuelveActorVentana(*this, nuevoActor)) {
        return false;
    }
    ResuelveObjetivoPunto(*this, punto);
    CierraResolucion(*this, punto.dueno != nullptr ? EscenaDeBicho(punto.dueno) : -1);
    return true;
}

void DescriptorAccion::ResuelveGeometriaPosicion(Bicho* nuevoActor, const Vector3D& posicion, int32_t escena)
{
    actor = nuevoActor;
    ExtremoDe(nuevoActor, puntoActor, poligonoActor);
    puntoObjetivo = posicion;
    poligonoObjetivo = Srv().GetPoligonoBajoPunto(escena, posicion);
    if (ocupanteComoObjetivo && poligonoObjetivo != nullptr) {
        // The polygon's occupant list holds the solids standing on it; a bicho among them whose
        // volume holds the point is the target.
        ReferenciaSolido* ocupante = poligonoObjetivo->BuscaOcupanteEnPunto(posicion);
        if (ocupante != nullptr && ocupante->TieneBicho()) objetivo = static_cast<Bicho*>(ocupante->GetBicho());
    }
    CierraResolucion(*this, escena);
}

bool DescriptorAccion::ResuelveGeometriaVentanaPosicion(Bicho* nuevoActor, const Vector3D& posicion, int32_t escena)
{
    if (!ResuelveActorVentana(*this, nuevoActor)) {
        return false;
    }
    puntoObjetivo = posicion;
    poligonoObjetivo = Srv().GetPoligonoBajoPunto(Srv().GetIndiceEscenario(poligonoVentana), posicion);
    CierraResolucion(*this, escena);
    return true;
}

// ---- Checks ----

bool DescriptorAccion::CompruebaEncaraVentana() const
{
    if (ventana == nullptr) {
        return false;
    }
    const DatosVentana* datos = Srv().GetDatosVentana(ventana);
    if (datos == nullptr) {
        return false;
    }
    const uint32_t rumbo = AnguloBinarioDe(puntoObjetivo.x - puntoVentana.x, puntoObjetivo.y - puntoVentana.y);
    const double grados = static_cast<double>(DiferenciaAngulo(rumbo, datos->angulo)) / UNIDADES_ANGULO_POR_GRADO;
    return grados <= 90.0;
}

bool DescriptorAccion::CompruebaDistancia(int32_t clase, float escala) const
{
    PoligonoMapa* propio = desdeVentana ? poligonoVentana : poligonoActor;
    if (propio == nullptr || poligonoObjetivo == nullptr) {
        return false;
    }
    const int32_t e1 = Srv().GetIndiceEscenario(propio);
    const int32_t e2 = Srv().GetIndiceEscenario(poligonoObjetivo);
    if (e1 != e2) {
        return false;
    }
    Vector3D p = desdeVentana ? puntoVentana : puntoActor;
    if (conDesplazamiento) {
        const float dx = puntoObjetivo.x - p.x;
        const float dy = puntoObjetivo.y - p.y;
        if (std::sqrt(dx * dx + dy * dy) < desplazamiento) {
            return false;
        }
        Acerca(p, puntoObjetivo, desplazamiento);
    }
    const float dx = puntoObjetivo.x - p.x;
    const float dy = puntoObjetivo.y - p.y;
    const float dist2 = dx * dx + dy * dy;
    const float alcance = GetAlcanceTabla(tipoAlcance, clase, Srv().GetDificultadActual()) * escala;
    if (dist2 > alcance * alcance) {
        return false;
    }
    return dist2 >= distanciaMinima * distanciaMinima;
}

bool DescriptorAccion::CompruebaDistanciaAlt(int32_t clase) const
{
    PoligonoMapa* propio = desdeVentana ? poligonoVentana : poligonoActor;
    if (propio == nullptr || poligonoObjetivo == nullptr) {
        return false;
    }
    if (Srv().GetIndiceEscenario(propio) != Srv().GetIndiceEscenario(poligonoObjetivo)) {
        return false;
    }
    const Vector3D& p = desdeVentana ? puntoVentana : puntoActor;
    const float dx = puntoObjetivo.x - p.x;
    const float dy = puntoObjetivo.y - p.y;
    const float dz = puntoObjetivo.z - p.z;
    const float dist2 = dx * dx + dy * dy + dz * dz;
    const float alcance = GetAlcanceTabla(tipoAlcance, clase, Srv().GetDificultadActual()) + dz * factorAltura;
    if (alcance <= 0.0f) {
        return false;
    }
    return dist2 <= alcance * alcance;
}

bool DescriptorAccion::CompruebaLinea() const
{
    Vector3D p = desdeVentana ? puntoVentana : puntoActor;
    PoligonoMapa* poligonoP = desdeVentana ? poligonoVentana : poligonoActor;
    if (conDesplazamiento) {
        Acerca(p, puntoObjetivo, desplazamiento);
    }
    if (tipoLinea == 1) {
        Vector3D t = puntoObjetivo;
        if (elevaObjetivo) {
            t.z += alturaObjetivo;
        }
        return GetServiciosVigilador().IsLineaLibre(p, poligonoP, t, actor, objetivo);
    }
    if (tipoLinea == 2) {
        return IsCaminoSueloLibre(&p, &puntoObjetivo, poligonoP, poligonoObjetivo);
    }
    return false;
}

bool DescriptorAccion::CompruebaVentanaYSector() const
{
    if (pruebaVentanaObjetivo && puntoDeObjeto && objetivo != nullptr) {
        Bicho* suya = Srv().GetVentanaEnUso(objetivo);
        Bicho* otra = suya != nullptr ? Srv().GetContraparteVentana(suya) : nullptr;
        const DatosVentana* datos = otra != nullptr ? Srv().GetDatosVentana(otra) : nullptr;
        if (datos != nullptr) {
            const Vector3D& p = desdeVentana ? puntoVentana : puntoActor;
            const uint32_t rumbo = AnguloBinarioDe(p.x - puntoObjetivo.x, p.y - puntoObjetivo.y);
            if (DiferenciaAngulo(rumbo, datos->angulo) > LimiteApertura(aperturaVentana)) {
                return false;
            }
        }
    }
    if (pruebaSectorDisparo && actor != nullptr) {
        Bicho* vehiculo = nullptr;
        if (actor->GetTipoCompor() == TIPO_COMPOR_VEHICULO) {
            vehiculo = actor;
        } else if (actor->GetVehiculo() != nullptr && actor->GetVehiculo()->GetTipoCompor() == TIPO_COMPOR_VEHICULO) {
            vehiculo = actor->GetVehiculo();
        }
        if (vehiculo != nullptr) {
            return Srv().SectorContienePunto(vehiculo, puntoObjetivo);
        }
    }
    return true;
}

bool IsCaminoSueloLibre(const Vector3D* a, const Vector3D* b, PoligonoMapa* poligonoA, PoligonoMapa* poligonoB)
{
    if (a == nullptr || b == nullptr || poligonoA == nullptr) {
        return false;
    }
    Vector3D paradaIda;
    Vector3D paradaVuelta;
    bool hayIda = false;
    bool hayVuelta = false;
    if (Srv().AlcanzaPoligono(poligonoA, *a, *b, poligonoB, paradaIda, hayIda)) {
        return true;
    }
    if (Srv().AlcanzaPoligono(poligonoA, *b, *a, poligonoA, paradaVuelta, hayVuelta)) {
        return true;
    }
    if (!hayIda || !hayVuelta) {
        return false;
    }
    return paradaIda.z <= b->z && paradaVuelta.z <= a->z;
}

// ---- Effects ----

namespace {

const char* ClaseImpactoBala(const Bicho* actor)
{
    if (actor == nullptr) {
        return nullptr;
    }
    switch (actor->GetBandoActual()) {
    case BANDO_ALIADO: return "ImpactoBala1";
    case BANDO_ALEMAN: return "ImpactoBala2";
    case BANDO_NEUTRAL: return "ImpactoBala3";
    default: return nullptr;
    }
}

void Suena(const char* codigo, const Vector3D& punto, PoligonoMapa* poligono, int32_t parametro)
{
    Srv().ReproduceSonido(codigo, punto, Srv().GetIndiceEscenario(poligono), parametro, 0.75f);
}

}  // namespace

void DescriptorAccion::Ejecuta()
{
    const Vector3D& posMarca = puntoDeObjeto ? posicionPropiaObjetivo : puntoObjetivo;
    PoligonoMapa* polMarca = puntoDeObjeto ? poligonoPropioObjetivo : poligonoObjetivo;

    if (explosion || efectosExplosion) {
        Vector3D suelo = puntoObjetivo;
        if (poligonoObjetivo != nullptr) {
            suelo.z = poligonoObjetivo->GetAlturaEn(suelo.x, suelo.y);
        }
        if (explosion) {
            Srv().CreaExplosion(suelo, poligonoObjetivo, tipoExplosion, actor);
        }
        if (efectosExplosion) {
            const bool enVehiculo = Srv().BuscaVehiculoEnVista(suelo, poligonoObjetivo);
            Srv().CreaEfectoExplosion(suelo, poligonoObjetivo, tamanoEfecto, enVehiculo);
        }
    }
    if (!explosion) {
        if (objetivo != nullptr && !fallo) {
            DescImpacto desc;
            desc.Inicializa(plantillaImpacto);
            if (sustituyeDano) {
                desc.SetValor(valorDano);
            }
            ImpactoBicho impacto;
            impacto.fuente = desdeVentana ? nullptr : actor;
            impacto.dummyFuente = (desdeVentana && actor != nullptr) ? actor->GetDummy() : nullptr;
            impacto.descriptor = &desc;
            impacto.x = puntoActor.x;
            impacto.y = puntoActor.y;
            impacto.z = puntoActor.z;
            impacto.poligono = poligonoActor;
            impacto.retardo = 0;
            objetivo->RecibeEvento(EVENTO_IMPACTO, &impacto);
        } else if (marcaBala) {
            const char* clase = ClaseImpactoBala(actor);
            if (clase != nullptr) {
                const int32_t arranque = (opcionMarca && !fallo) ? 0 : 1;
                Srv().CreaImpactoBala(clase, actor, posMarca, polMarca, plantillaImpacto, desdeVentana, arranque);
            }
        }
    }
    if (suenaActor && actor != nullptr && sonidoActor != nullptr) {
        if (desdeVentana) {
            Suena(sonidoActor, puntoActor, poligonoActor, parametroSonido);
            Suena(sonidoActor, puntoVentana, poligonoVentana, parametroSonido);
        } else {
            Srv().ReproduceSonido(sonidoActor, puntoActor, EscenaDeBicho(actor), parametroSonido, 0.75f);
        }
    }
    const bool objetivoPresente = poligonoObjetivo != nullptr && (!puntoDeObjeto || poligonoPropioObjetivo != nullptr);
    if (suenaObjetivo && !fallo && objetivoPresente && sonidoObjetivo != nullptr) {
        Suena(sonidoObjetivo, puntoObjetivo, poligonoObjetivo, parametroSonido);
        if (puntoDeObjeto) {
            Suena(sonidoObjetivo, posicionPropiaObjetivo, poligonoPropioObjetivo, parametroSonido);
        }
    }
    // Rows that emit a noise without naming one (the launchers' actor end) emit nothing.
    if (ruidoEnActor && actor != nullptr && ruidoActor != nullptr) {
        Srv().EmiteRuido(ruidoActor, puntoActor, poligonoActor, actor);
        if (desdeVentana) {
            Srv().EmiteRuido(ruidoActor, puntoVentana, poligonoVentana, actor);
        }
    }
    const char* codigoObjetivo = explosion ? "EXPL" : ruidoObjetivo;
    if (ruidoEnObjetivo && objetivoPresente && codigoObjetivo != nullptr) {
        const char* codigo = codigoObjetivo;
        Srv().EmiteRuido(codigo, puntoObjetivo, poligonoObjetivo, actor);
        if (puntoDeObjeto) {
            Srv().EmiteRuido(codigo, posicionPropiaObjetivo, poligonoPropioObjetivo, actor);
        }
    }
}

// ---- The families ----

bool PuedeRealizarAccionA(int32_t accion, Bicho* actor, Bicho* objetivo, int32_t clase, int32_t opciones, float escala)
{
    if (actor == nullptr || objetivo == nullptr) {
        return false;
    }
    DescriptorAccion d = Copia(accion, opciones, true);
    d.ResuelveGeometria(actor, objetivo);
    return Comprueba(d, clase, escala, false);
}

bool PuedeRealizarAccionB(int32_t accion, Bicho* actor, Bicho* objetivo, int32_t clase, int32_t opciones, float escala)
{
    if (actor == nullptr || objetivo == nullptr) {
        return false;
    }
    DescriptorAccion d = Copia(accion, opciones, true);
    return d.ResuelveGeometriaVentana(actor, objetivo) && Comprueba(d, clase, escala, true);
}

bool PuedeRealizarAccionC(int32_t accion, Bicho* actor, const PuntoObjeto* punto, int32_t clase, int32_t opciones,
                          float escala)
{
    if (actor == nullptr || punto == nullptr) {
        return false;
    }
    DescriptorAccion d = Copia(accion, opciones, true);
    d.ResuelveGeometriaPuntoObjeto(actor, *punto);
    return Comprueba(d, clase, escala, false);
}

bool PuedeRealizarAccionD(int32_t accion, Bicho* actor, const PuntoObjeto* punto, int32_t clase, int32_t opciones,
                          float escala)
{
    if (actor == nullptr || punto == nullptr) {
        return false;
    }
    DescriptorAccion d = Copia(accion, opciones, true);
    return d.ResuelveGeometriaVentanaPuntoObjeto(actor, *punto) && Comprueba(d, clase, escala, true);
}

bool PuedeRealizarAccionE(int32_t accion, Bicho* actor, const Vector3D* posicion, int32_t escena, int32_t clase,
                          int32_t opciones, float escala)
{
    if (actor == nullptr || posicion == nullptr) {
        return false;
    }
    DescriptorAccion d = Copia(accion, opciones, true);
    d.ResuelveGeometriaPosicion(actor, *posicion, escena);
    return Comprueba(d, clase, escala, false);
}

bool PuedeRealizarAccionF(int32_t accion, Bicho* actor, const Vector3D* posicion, int32_t escena, int32_t clase,
                          int32_t opciones, float escala)
{
    if (actor == nullptr || posicion == nullptr) {
        return false;
    }
    DescriptorAccion d = Copia(accion, opciones, true);
    return d.ResuelveGeometriaVentanaPosicion(actor, *posicion, escena) && Comprueba(d, clase, escala, true);
}

void EjecutaAccionA(int32_t accion, Bicho* actor, Bicho* objetivo, int32_t clase, int32_t opciones, float escala)
{
    if (actor == nullptr || objetivo == nullptr) {
        return;
    }
    DescriptorAccion d = Copia(accion, opciones, false);
    d.ResuelveGeometria(actor, objetivo);
    Ejecutar(d, clase, escala, false);
}

void EjecutaAccionB(int32_t accion, Bicho* actor, Bicho* objetivo, int32_t clase, int32_t opciones, float escala)
{
    if (actor == nullptr || objetivo == nullptr) {
        return;
    }
    DescriptorAccion d = Copia(accion, opciones, false);
    if (d.ResuelveGeometriaVentana(actor, objetivo)) {
        Ejecutar(d, clase, escala, true);
    }
}

void EjecutaAccionC(int32_t accion, Bicho* actor, const PuntoObjeto* punto, int32_t clase, int32_t opciones,
                    float escala)
{
    if (actor == nullptr || punto == nullptr) {
        return;
    }
    DescriptorAccion d = Copia(accion, opciones, false);
    d.ResuelveGeometriaPuntoObjeto(actor, *punto);
    Ejecutar(d, clase, escala, false);
}

void EjecutaAccionD(int32_t accion, Bicho* actor, const PuntoObjeto* punto, int32_t clase, int32_t opciones,
                    float escala)
{
    if (actor == nullptr || punto == nullptr) {
        return;
    }
    DescriptorAccion d = Copia(accion, opciones, false);
    if (d.ResuelveGeometriaVentanaPuntoObjeto(actor, *punto)) {
        Ejecutar(d, clase, escala, true);
    }
}

void EjecutaAccionE(int32_t accion, Bicho* actor, const Vector3D* posicion, int32_t escena, int32_t clase,
                    int32_t opciones, float escala)
{
    if (actor == nullptr || posicion == nullptr) {
        return;
    }
    DescriptorAccion d = Copia(accion, opciones, false);
    d.ResuelveGeometriaPosicion(actor, *posicion, escena);
    Ejecutar(d, clase, escala, false);
}

void EjecutaAccionF(int32_t accion, Bicho* actor, const Vector3D* posicion, int32_t escena, int32_t clase,
                    int32_t opciones, float escala)
{
    if (actor == nullptr || posicion == nullptr) {
        return;
    }
    DescriptorAccion d = Copia(accion, opciones, false);
    if (d.ResuelveGeometriaVentanaPosicion(actor, *posicion, escena)) {
        Ejecutar(d, clase, escala, true);
    }
}

bool PuedeRealizarAccion64(int32_t, Bicho* actor, Bicho* objetivo, int32_t, int32_t, float)
{
    return actor != nullptr && objetivo != nullptr;
}

bool PuedeRealizarAccion65(int32_t, Bicho* actor, const PuntoObjeto* punto, int32_t, int32_t, float)
{
    return actor != nullptr && punto != nullptr;
}

bool PuedeRealizarAccionSobreSuelo(int32_t, Bicho* actor, const Vector3D* posicion, int32_t escena, int32_t, int32_t,
                                   float)
{
    return actor != nullptr && posicion != nullptr && Srv().GetPoligonoBajoPunto(escena, *posicion) != nullptr;
}

void EjecutaAccion82(int32_t accion, const Vector3D* posicion, int32_t escena, int32_t, int32_t opciones, float)
{
    if (posicion == nullptr) {
        return;
    }
    DescriptorAccion d = Copia(accion, opciones, false);
    d.puntoObjetivo = *posicion;
    d.poligonoObjetivo = Srv().GetPoligonoBajoPunto(escena, *posicion);
    d.siempre = 1;
    CierraResolucion(d, escena);
    d.Ejecuta();
}

// ---- Sounds and cached reach ----

int32_t PrecargaSonidosAcciones()
{
    static constexpr const char* CODIGOS[] = {
        "PIST", "PING", "DMEL", "PING", "DMET", "DTNK", "DTNK", "DTNK", "EXB2", "PING",
        "DRFL", "DRFS", "PING", "EXGR", "ARPN", "PIST", "PING", "DRFL", "PING", "DMEP",
        "DTNK", "DMEP", "DMEP", "RS2E", "PIS2", "DRFL", "DMEL", "ROSA", "PING",
    };
    s_marcaSonidos = false;
    for (const char* c : CODIGOS) {
        if (Srv().PrecargaSonido(c) != 0) {
            return 1;
        }
    }
    s_marcaSonidos = true;
    s_dificultadCacheada = Srv().GetDificultadActual();
    return 0;
}

bool TomaMarcaSonidosAcciones()
{
    const bool m = s_marcaSonidos;
    s_marcaSonidos = false;
    return m;
}

float GetAlcanceTipo8(int32_t clase) { return GetAlcanceTabla(8, clase, s_dificultadCacheada); }
float GetAlcanceTipo9(int32_t clase) { return GetAlcanceTabla(9, clase, s_dificultadCacheada); }
float GetAlcanceTipo10(int32_t clase) { return GetAlcanceTabla(10, clase, s_dificultadCacheada); }
float GetAlcanceTipo11(int32_t clase) { return GetAlcanceTabla(11, clase, s_dificultadCacheada); }
float GetAlcanceTipo12(int32_t clase) { return GetAlcanceTabla(12, clase, s_dificultadCacheada); }
float GetAlcanceTipo13(int32_t clase) { return GetAlcanceTabla(13, clase, s_dificultadCacheada); }
float GetAlcanceTipo14(int32_t clase) { return GetAlcanceTabla(14, clase, s_dificultadCacheada); }

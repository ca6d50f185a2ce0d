// The route search's step costs and estimates towards the goal.
#include <cfloat>

#include "Juego/Navegacion/AyudasBuscador.h"
#include "Juego/Navegacion/Buscador.h"

namespace {

constexpr float COSTE_VALLA = 299.0f;
constexpr float FACTOR_ALTURA_SALTO = 2.5f;
constexpr float FACTOR_ALTURA_3D = 5.0f;
constexpr float ANCHO_REFERENCIA = 125.0f;
constexpr float FACTOR_ORILLA_A_AGUA = 10.0f;

bool IsLocalizacionPoligono(int32_t tipo)
{
    return tipo == LOCALIZACION_SUELO || tipo == LOCALIZACION_TRANSFER || tipo == LOCALIZACION_PUERTA_CERRADA;
}

// The edge of the parent's polygon by which a node was reached.
const TramoPoligono* TramoEntrada(const NodoBusqueda& n)
{
    if (!n.porTramo || !n.padre || n.indicePaso < 0) return nullptr;
    const PoligonoMapa* p = n.padre->localizacion.poligono;
    return p && n.indicePaso < p->numTramos ? &p->tramos[n.indicePaso] : nullptr;
}

Vector3D En3D(Punto2D p, float z) { return {p.x, p.y, z}; }

}  // namespace

float Buscador::CosteTramo(const NodoBusqueda& padre, const NodoBusqueda& nuevo) const
{
    const LocalizacionMapa& lp = padre.localizacion;
    const LocalizacionMapa& ln = nuevo.localizacion;
    const PoligonoMapa* pp = lp.poligono;
    if (IsLocalizacionPoligono(lp.tipo)) {
        switch (ln.tipo) {
        case LOCALIZACION_SUELO:
        case LOCALIZACION_PUERTA_CERRADA: {
            const TramoPoligono& salida = pp->tramos[nuevo.indicePaso];
            const Punto2D fin = MedioTramo(salida, nuevo.subtramo);
            Punto2D inicio = Plano(peticion.inicio);
            const TramoPoligono* entrada = TramoEntrada(padre);
            if (lp.tipo == LOCALIZACION_SUELO && padre.padre && padre.padre->localizacion.tipo == LOCALIZACION_SUELO &&
                entrada) {
                inicio = MedioTramo(*entrada, padre.subtramo);
            } else if (padre.padre && padre.padre->localizacion.tipo == LOCALIZACION_PUERTA_ESCENARIO) {
                PuertaRuta puerta;
                if (padre.padre->objeto && entorno->LeePuerta(padre.padre->objeto, puerta))
                    inicio = Plano(puerta.salida.punto);
            }
            const float media = ((entrada ? entrada->GetLongitud() : 0.0f) + salida.GetLongitud()) * 0.5f;
            const float ancho = media > ANCHO_REFERENCIA ? ANCHO_REFERENCIA / media : 1.0f;
            float coste = Distancia2DPuntos(inicio, fin) * ancho;
            if (peticion.capacidades & FL_USA_MODO_3D) coste += FACTOR_ALTURA_3D * salida.salto;
            if (pp->tipoTerreno == TERRENO_ORILLA && ln.poligono->tipoTerreno == TERRENO_AGUA)
                coste *= FACTOR_ORILLA_A_AGUA;
            return coste;
        }
        case LOCALIZACION_TRANSFER: return 0.0f;
        case LOCALIZACION_ESCALA_TRAMO: {
            EscalaRuta e;
            if (!nuevo.objeto || !entorno->LeeEscala(nuevo.objeto, e)) return 0.0f;
            const bool primero = !e.IsConAcceso3() && (e.IsConAcceso4() || pp != e.accesos[1].poligono);
            const Vector3D& entrada = e.accesos[primero ? 0 : 1].punto;
            return Distancia3DPuntos(pp->centro, entrada) + e.longitud * 0.5f;
        }
        case LOCALIZACION_ESCALA_MARCA: {
            Vector3D posicion;
            EscalaRuta e;
            if (!LeeAccesoMarca(entorno, nuevo.objeto, e, &posicion)) return 0.0f;
            return Distancia3DPuntos(pp->centro, posicion) + e.longitud * 0.5f;
        }
        case LOCALIZACION_PUERTA_ESCENARIO: {
            PuertaRuta puerta;
            if (!nuevo.objeto || !entorno->LeePuerta(nuevo.objeto, puerta)) return 0.0f;
            return Distancia2DPuntos(Plano(pp->centro), Plano(puerta.posicion));
        }
        case LOCALIZACION_VALLA:
            return Distancia2DPuntos(Plano(pp->centro), Plano(pp->auxiliares[ln.indicePaso].inicio)) + COSTE_VALLA;
        case LOCALIZACION_ENCARAMA:
        case LOCALIZACION_ACANTILADO: {
            const TramoPoligono& t = pp->tramos[ln.indicePaso];
            return Distancia2DPuntos(Plano(pp->centro), MedioTramo(t, -1)) + FACTOR_ALTURA_SALTO * t.salto;
        }
        default: return 0.0f;
        }
    }
    const PoligonoMapa* q = ln.poligono;
    switch (lp.tipo) {
    case LOCALIZACION_ESCALA_TRAMO: {
        EscalaRuta e;
        if (!padre.objeto || !entorno->LeeEscala(padre.objeto, e)) return 0.0f;
        const PuntoRuta& salida = e.IsConAcceso3()             ? e.accesos[2]
                                  : e.IsConAcceso4()           ? e.accesos[3]
                                  : q == e.accesos[0].poligono ? e.accesos[0]
                                                               : e.accesos[1];
        return Distancia3DPuntos(salida.punto, q->centro) + e.longitud * 0.5f;
    }
    case LOCALIZACION_ESCALA_MARCA: {
        EscalaRuta e;
        const PuntoRuta* acceso = LeeAccesoMarca(entorno, padre.objeto, e);
        return acceso ? Distancia3DPuntos(acceso->punto, q->centro) + e.longitud * 0.5f : 0.0f;
    }
    case LOCALIZACION_PUERTA_ESCENARIO: {
        PuertaRuta puerta;
        if (!padre.objeto || !entorno->LeePuerta(padre.objeto, puerta)) return 0.0f;
        return Distancia2DPuntos(Plano(puerta.salida.punto), Plano(q->centro));
    }
    case LOCALIZACION_VALLA: {
        const PasoValla& v = pp->auxiliares[lp.indicePaso];
        const Vector3D& hacia = q == peticion.poligonoDestino ? peticion.destino : q->centro;
        return Distancia2DPuntos(Plano(v.llegada), Plano(hacia)) + COSTE_VALLA;
    }
    case LOCALIZACION_ENCARAMA:
    case LOCALIZACION_ACANTILADO: {
        const TramoPoligono& t = pp->tramos[lp.indicePaso];
        return Distancia2DPuntos(MedioTramo(t, -1), Plano(q->centro)) + FACTOR_ALTURA_SALTO * t.salto;
    }
    default: return 0.0f;
    }
}

float Buscador::Estimacion(const NodoBusqueda& nuevo) const
{
    const LocalizacionMapa& l = nuevo.localizacion;
    const PoligonoMapa* objetivo = peticion.poligonoDestino;
    const PoligonoMapa* p = l.poligono;
    switch (l.tipo) {
    case LOCALIZACION_SUELO:
    case LOCALIZACION_TRANSFER:
    case LOCALIZACION_PUERTA_CERRADA: {
        const TramoPoligono* entrada = TramoEntrada(nuevo);
        if (!entrada) return Distancia3DPuntos(p->centro, peticion.destino);
        const Punto2D medio = MedioTramo(*entrada, nuevo.subtramo);
        if (p == objetivo) return Distancia2DPuntos(medio, Plano(peticion.destino));
        return Distancia2DPuntos(medio, Plano(p->centro)) +
               Distancia2DPuntos(Plano(p->centro), Plano(peticion.destino));
    }
    case LOCALIZACION_ESCALA_TRAMO: {
        EscalaRuta e;
        if (!nuevo.objeto || !entorno->LeeEscala(nuevo.objeto, e)) return 0.0f;
        if (e.IsConAcceso3() && e.IsConAcceso4()) return FLT_MAX;
        const PuntoRuta& lejos = e.IsConAcceso3()             ? e.accesos[2]
                                 : e.IsConAcceso4()           ? e.accesos[3]
                                 : p == e.accesos[1].poligono ? e.accesos[0]
                                                              : e.accesos[1];
        return Distancia3DPuntos(lejos.punto, objetivo->centro) + e.longitud * 0.5f;
    }
    case LOCALIZACION_ESCALA_MARCA: {
        EscalaRuta e;
        const PuntoRuta* acceso = LeeAccesoMarca(entorno, nuevo.objeto, e);
        return acceso ? Distancia3DPuntos(acceso->punto, objetivo->centro) + e.longitud * 0.5f : 0.0f;
    }
    case LOCALIZACION_PUERTA_ESCENARIO: {
        PuertaRuta puerta;
        if (!nuevo.objeto || !entorno->LeePuerta(nuevo.objeto, puerta)) return 0.0f;
        return Distancia3DPuntos(puerta.salida.punto, objetivo->centro);
    }
    case LOCALIZACION_VALLA: {
        const PasoValla& v = p->auxiliares[l.indicePaso];
        const Vector3D& hacia = v.poligonoLlegada == objetivo ? peticion.destino : objetivo->centro;
        return Distancia3DPuntos(v.inicio, v.llegada) + Distancia3DPuntos(v.llegada, hacia);
    }
    case LOCALIZACION_ENCARAMA:
    case LOCALIZACION_ACANTILADO: {
        const TramoPoligono& t = p->tramos[l.indicePaso];
        const Punto2D m = MedioTramo(t, -1);
        return Distancia3DPuntos(En3D(m, objetivo->GetAlturaEn(m.x, m.y)), objetivo->centro) +
               FACTOR_ALTURA_SALTO * t.salto;
    }
    default: return 0.0f;
    }
}

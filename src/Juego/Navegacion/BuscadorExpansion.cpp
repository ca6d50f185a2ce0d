// The route search's expansions: the successors of a node standing on a polygon (edges, ladders,
// ledges, cliffs, markers, transfers, doors, fences) and of a passage node, with their costs and
// estimates.
#include <algorithm>
#include <cfloat>

#include "Juego/Navegacion/AyudasBuscador.h"
#include "Juego/Navegacion/Buscador.h"

namespace {

// Shorter stretches of an edge (squared) are not crossed.
constexpr float LONGITUD_MINIMA_SUBTRAMO2 = 0.09f;
// A cliff into water and a cliff onto land.
constexpr float TOLERANCIA_ACANTILADO_AGUA = 0.1f;
constexpr float ALTURA_MINIMA_ACANTILADO = 50.0f;

bool IsLocalizacionPoligono(int32_t tipo)
{
    return tipo == LOCALIZACION_SUELO || tipo == LOCALIZACION_TRANSFER || tipo == LOCALIZACION_PUERTA_CERRADA;
}

bool BordeaPieza(const TramoPoligono& t, int32_t pieza)
{
    for (const SubtramoPieza& s : t.subtramos)
        if (s.pieza == pieza) return true;
    return false;
}

// The piece recorded for stretch s of the edge on its twin (its first entry when s is -1); -1
// when the twin has no list.
int32_t PiezaGemela(const TramoPoligono& t, int32_t s)
{
    if (!t.gemelo || t.gemelo->subtramos.empty()) return -1;
    const int32_t n = int32_t(t.gemelo->subtramos.size());
    const int32_t k = s < 0 ? 0 : n - 1 - s;
    return k >= 0 && k < n ? t.gemelo->subtramos[size_t(k)].pieza : -1;
}

}  // namespace

bool Buscador::IsPuertaAbierta(const PuertaRuta& puerta) const
{
    if (puerta.retenida || puerta.bloqueada) return false;
    if (peticion.clase != TMOV_ALIADO_SIGUIENTE_OBJETIVO) {
        if (peticion.selectorPuerta == 1 && (puerta.abierta || puerta.ocupada)) return false;
        if (peticion.selectorPuerta == 0 && puerta.retencion) return false;
        if (puerta.soloTipo11 && datosBicho.tipo != 11) return false;
        if (puerta.soloMarcados && (datosBicho.flags & 0x400) == 0) return false;
    }
    return true;
}

void Buscador::Expande(NodoBusqueda* n)
{
    if (IsLocalizacionPoligono(n->localizacion.tipo))
        ExpandePoligono(n);
    else
        ExpandePaso(n);
}

void Buscador::ExpandePoligono(NodoBusqueda* n)
{
    PoligonoMapa* p = n->localizacion.poligono;
    Estampa(p, n->pieza);
    QuitaPrimero();
    const bool dividido = IsDividido(p);
    // Ladders, ledges and cliffs are tried only by a request that may use one of them.
    const bool pasos = (peticion.capacidades & (FL_USA_ESCALAS | FL_USA_ENCARAMARSE | FL_USA_SALTO_DE_ACANTILADOS |
                                                FL_USA_SALTO_DE_ACANTILADOS_A_AGUA)) != 0;
    if (!IsPoligonoTransfer(p)) {
        for (int32_t i = 0; i < p->numTramos; ++i) {
            const bool bordea = pasos && (!dividido || BordeaPieza(p->tramos[i], n->pieza));
            if (bordea) {
                PruebaEscalaTramo(n, i);
                PruebaEncarama(n, i);
                PruebaAcantilado(n, i);
            }
            PruebaCruce(n, i);
        }
        if (!dividido) PruebaMarcasEscala(n);
    }
    PruebaTransfer(n);
    PruebaPuerta(n);
    if (!IsPoligonoTransfer(p)) PruebaVallas(n);
}

void Buscador::PruebaEscalaTramo(NodoBusqueda* n, int32_t i)
{
    PoligonoMapa* p = n->localizacion.poligono;
    const TramoPoligono& t = p->tramos[i];
    // The ladder's record is made only for an edge that has one: every edge of every expansion
    // comes here.
    if (!(peticion.capacidades & FL_USA_ESCALAS) || !t.escala) return;
    EscalaRuta e;
    if (!entorno->LeeEscala(t.escala, e) || e.ocupada || (e.IsConAcceso3() && e.IsConAcceso4())) return;
    const int32_t lejos = p == e.accesos[1].poligono ? 0 : 1;
    const PuntoRuta& fin = e.accesos[lejos];
    PoligonoMapa* f = fin.poligono;
    if (!f || IsMarcado(f, -1) || IsPoligonoBloqueado(f)) return;
    if (IsDividido(f)) {
        const TramoPoligono* otro = e.tramosFinales[lejos];
        const int32_t pieza = otro && !otro->subtramos.empty() ? otro->subtramos[0].pieza : -1;
        if ((pieza >= 0 && f->IsPiezaMarcada(pieza)) || f->BuscaOcupanteEnPunto(fin.punto)) return;
    }
    AbrePasoDesde(n, LOCALIZACION_ESCALA_TRAMO, i, t.escala);
}

// A leg that leaves the parent's polygon by one of its edges or list entries (`indice`, -1 none),
// on the parent's piece; `objeto` is the ladder or marker it uses.
void Buscador::AbrePasoDesde(NodoBusqueda* n, int32_t tipo, int32_t indice, Bicho* objeto)
{
    NodoBusqueda s;
    s.localizacion.tipo = tipo;
    s.localizacion.poligono = n->localizacion.poligono;
    s.localizacion.indicePaso = indice;
    s.indicePaso = indice;
    s.objeto = objeto;
    s.pieza = n->pieza;
    s.padre = n;
    s.profundidad = n->profundidad + 1;
    s.g = n->g + CosteTramo(*n, s);
    s.h = Estimacion(s);
    InsertaAbierto(s);
}

void Buscador::PruebaEncarama(NodoBusqueda* n, int32_t i)
{
    PoligonoMapa* p = n->localizacion.poligono;
    const TramoPoligono& t = p->tramos[i];
    PoligonoMapa* q = t.vecino;
    if (!(peticion.capacidades & FL_USA_ENCARAMARSE) || !q || !q->IsTransitable() || !(t.flags & TRAMO_ENCARAMABLE))
        return;
    if (IsMarcado(q, PiezaGemela(t, -1)) || IsPoligonoBloqueado(q)) return;
    AbrePasoDesde(n, LOCALIZACION_ENCARAMA, i, nullptr);
}

void Buscador::PruebaAcantilado(NodoBusqueda* n, int32_t i)
{
    PoligonoMapa* p = n->localizacion.poligono;
    const TramoPoligono& t = p->tramos[i];
    PoligonoMapa* q = t.vecino;
    const uint32_t c = peticion.capacidades;
    if (!(c & (FL_USA_SALTO_DE_ACANTILADOS | FL_USA_SALTO_DE_ACANTILADOS_A_AGUA)) || !q || IsPoligonoBloqueado(q) ||
        IsPoligonoPuertaInterior(p) || IsPoligonoPuertaInterior(q) || (t.flags & TRAMO_SIN_ACANTILADO) ||
        !entorno->IsPoligonoApto(peticion.clase, q, peticion.flags, peticion.fueraMapa != 0))
        return;
    const bool acantilado = (t.flags & TRAMO_BAJADA) != 0;
    const bool propioAgua = p->tipoTerreno >= TERRENO_AGUA && p->tipoTerreno <= TERRENO_SUBMARINO;
    bool apto = (c & FL_USA_SALTO_DE_ACANTILADOS_A_AGUA) &&
                (acantilado || std::fabs(t.salto) <= TOLERANCIA_ACANTILADO_AGUA) && !propioAgua &&
                q->tipoTerreno == TERRENO_AGUA && t.salto >= 0.0f;
    if (!apto)
        apto = (c & FL_USA_SALTO_DE_ACANTILADOS) && acantilado && !propioAgua && q->tipoTerreno != TERRENO_AGUA &&
               t.salto >= ALTURA_MINIMA_ACANTILADO;
    if (!apto || IsMarcado(q, PiezaGemela(t, -1))) return;
    AbrePasoDesde(n, LOCALIZACION_ACANTILADO, i, nullptr);
}

void Buscador::PruebaCruce(NodoBusqueda* n, int32_t i)
{
    PoligonoMapa* p = n->localizacion.poligono;
    const TramoPoligono& t = p->tramos[i];
    PoligonoMapa* q = t.vecino;
    if (!q || IsPoligonoBloqueado(q)) return;
    if (IsPoligonoTransfer(q) && (peticion.capacidades & FL_NO_USA_AUTOTRANSFERS)) return;
    if (!q->IsTransitable()) {
        if (!IsPoligonoPuertaInterior(q) || !(peticion.capacidades & FL_USA_PUERTAS_INTERIORES)) return;
        PuertaRuta puerta;
        Bicho* b = entorno->GetBichoSobrePoligono(q);
        const bool restringida = b && entorno->LeePuerta(b, puerta) && puerta.restringida;
        if (restringida && datosBicho.montado) return;
    }
    if (!IsDividido(p)) {
        CruzaTramo(n, i, -1);
        return;
    }
    // A door polygon that is not walkable is reached from whatever piece borders it.
    PoligonoMapa* puertaNoTransitable = nullptr;
    if (IsPoligonoPuertaInterior(q) && !q->IsTransitable()) puertaNoTransitable = q;
    if (IsPoligonoPuertaInterior(p) && !p->IsTransitable()) puertaNoTransitable = p;
    const int32_t numSubtramos = int32_t(t.subtramos.size());
    if (puertaNoTransitable) {
        if (numSubtramos == 0) {
            PuertaRuta puerta;
            Bicho* b = entorno->GetBichoSobrePoligono(puertaNoTransitable);
            const bool enPieza = b && entorno->LeePuerta(b, puerta) &&
                                 p->GetPiezaEnPunto(puerta.posicion.x, puerta.posicion.y) == n->pieza;
            if (enPieza || p == puertaNoTransitable) CruzaTramo(n, i, -1);
            return;
        }
        for (int32_t s = 0; s < numSubtramos; ++s) CruzaTramo(n, i, numSubtramos == 1 ? 0 : s);
        return;
    }
    if (numSubtramos == 1) {
        if (t.subtramos[0].pieza == n->pieza) CruzaTramo(n, i, 0);
        return;
    }
    for (int32_t s = 0; s < numSubtramos; ++s) {
        const SubtramoPieza& sub = t.subtramos[size_t(s)];
        const float dx = sub.fin.x - sub.inicio.x, dy = sub.fin.y - sub.inicio.y;
        if (sub.pieza == n->pieza && dx * dx + dy * dy >= LONGITUD_MINIMA_SUBTRAMO2) CruzaTramo(n, i, s);
    }
}

void Buscador::CruzaTramo(NodoBusqueda* n, int32_t i, int32_t s)
{
    PoligonoMapa* p = n->localizacion.poligono;
    const TramoPoligono& t = p->tramos[i];
    PoligonoMapa* q = t.vecino;

    // The piece of q through a door standing on the polygon left: the door's side on q.
    int32_t piezaPuerta = -1;
    const bool desdePuerta = IsPoligonoPuertaInterior(p);
    if (desdePuerta) {
        PuertaRuta puerta;
        Bicho* b = entorno->GetBichoSobrePoligono(p);
        if (b && entorno->LeePuerta(b, puerta))
            for (const PuntoRuta& lado : puerta.posiciones)
                if (lado.poligono == q) {
                    piezaPuerta = PiezaEn(q, lado.punto.x, lado.punto.y);
                    break;
                }
    }
    // An undivided polygon has no pieces: its twin edge is not read.
    int32_t mirada;
    if (!IsDividido(q))
        mirada = -1;
    else if (t.subtramos.empty() && desdePuerta)
        mirada = piezaPuerta;
    else if (t.subtramos.empty() && IsPoligonoPuertaInterior(q))
        mirada = -1;
    else
        mirada = PiezaGemela(t, s);
    int32_t pieza = desdePuerta ? piezaPuerta : mirada;
    if (!IsDividido(q)) pieza = -1;
    // A visited polygon or piece with no open node to improve: nothing to do.
    const bool marcado = IsMarcado(q, mirada);
    NodoBusqueda* abierto = marcado ? BuscaAbierto(q, mirada) : nullptr;
    if (marcado && !abierto) return;

    Bicho* sobre = entorno->GetBichoSobrePoligono(q);
    const int32_t tipo = sobre && entorno->IsPrimerByteLibre(sobre) ? LOCALIZACION_PUERTA_CERRADA : LOCALIZACION_SUELO;
    const bool anfibio = (GetParamsMovilidad(peticion.clase)->flags & MOVILIDAD_ANFIBIO) != 0;
    if (!entorno->IsTransicionApta(peticion.clase, n->localizacion.tipo, p, tipo, q, i, peticion.flags,
                                   sobre != nullptr, peticion.fueraMapa != 0) &&
        !(anfibio && entorno->IsTransicionAguaTierra(p, q)))
        return;

    NodoBusqueda nuevo;
    nuevo.localizacion.tipo = tipo;
    nuevo.localizacion.poligono = q;
    nuevo.indicePaso = i;
    nuevo.subtramo = s;
    nuevo.pieza = pieza;
    nuevo.porTramo = 1;
    nuevo.padre = n;
    nuevo.profundidad = n->profundidad + 1;
    nuevo.g = n->g + CosteTramo(*n, nuevo);
    nuevo.h = Estimacion(nuevo);
    if (marcado) {
        if (nuevo.g + nuevo.h < abierto->g + abierto->h) MejoraNodo(abierto, nuevo);
        return;
    }
    if (InsertaAbierto(nuevo)) Estampa(q, pieza);
}

void Buscador::PruebaMarcasEscala(NodoBusqueda* n)
{
    if (!(peticion.capacidades & FL_USA_ESCALAS)) return;
    PoligonoMapa* p = n->localizacion.poligono;
    CLista<Bicho*>* marcas = entorno->GetMarcasEscala(p);
    if (!marcas) return;
    CIteradorLista<Bicho*> it;
    int32_t k = 0;
    for (it.Inicia(marcas, true); !it.IsFinal(); it.Avanza(), ++k) {
        Bicho* marca = it.Actual();
        EscalaRuta e;
        const PuntoRuta* acceso = LeeAccesoMarca(entorno, marca, e);
        if (!acceso || !acceso->poligono || IsMarcado(acceso->poligono, -1)) continue;
        AbrePasoDesde(n, LOCALIZACION_ESCALA_MARCA, k, marca);
    }
    it.Termina();
}

void Buscador::PruebaTransfer(NodoBusqueda* n)
{
    PoligonoMapa* p = n->localizacion.poligono;
    PuntoRuta destino;
    if (!peticion.bicho || !IsPoligonoTransfer(p) || !entorno->GetTransfer(p, destino) || !destino.poligono) return;
    PoligonoMapa* d = destino.poligono;
    const int32_t pieza = PiezaEn(d, destino.punto.x, destino.punto.y);
    if (IsMarcado(d, pieza) || IsPoligonoBloqueado(d)) return;
    if (IsDividido(p) && p->GetPiezaEnPunto(peticion.inicio.x, peticion.inicio.y) != n->pieza) return;
    NodoBusqueda s;
    s.localizacion.tipo = LOCALIZACION_TRANSFER;
    s.localizacion.poligono = d;
    s.pieza = pieza;
    s.padre = n;
    s.profundidad = n->profundidad + 1;
    s.g = n->g;
    s.h = Estimacion(s);
    InsertaAbierto(s);
}

void Buscador::PruebaPuerta(NodoBusqueda* n)
{
    PoligonoMapa* p = n->localizacion.poligono;
    if (IsPoligonoTransfer(p) || !p->puerta || !(peticion.capacidades & FL_USA_TRANSFERS)) return;
    PuertaRuta puerta;
    if (!entorno->LeePuerta(p->puerta, puerta) || !IsPuertaAbierta(puerta)) return;
    PoligonoMapa* f = puerta.salida.poligono;
    if (!f || IsMarcado(f, PiezaEn(f, puerta.salida.punto.x, puerta.salida.punto.y)) || IsPoligonoBloqueado(f)) return;
    if (IsDividido(p) && p->GetPiezaEnPunto(puerta.posicion.x, puerta.posicion.y) != n->pieza) return;
    AbrePasoDesde(n, LOCALIZACION_PUERTA_ESCENARIO, -1, p->puerta);
}

void Buscador::PruebaVallas(NodoBusqueda* n)
{
    PoligonoMapa* p = n->localizacion.poligono;
    for (int32_t k = 0; k < p->auxiliares.GetCuenta(); ++k) {
        const PasoValla& v = p->auxiliares[k];
        const uint32_t necesaria =
            v.valla && entorno->IsVallaEspecial(v.valla) ? FL_USA_VALLAS_ESPECIALES : FL_USA_VALLAS;
        PoligonoMapa* r = v.poligonoLlegada;
        if (!(peticion.capacidades & necesaria) || !r || !r->IsTransitable() ||
            !entorno->IsPoligonoApto(peticion.clase, r, peticion.flags, peticion.fueraMapa != 0) ||
            (r->flags & (POLIGONO_ALAMBRADA | POLIGONO_SOLOAGACHADO)) || IsPoligonoBloqueado(r))
            continue;
        if (IsDividido(r)) {
            if (r->BuscaOcupanteEnPunto(v.llegada) || IsMarcado(r, r->GetPiezaEnPunto(v.llegada.x, v.llegada.y)))
                continue;
        } else if (IsMarcado(r, -1)) {
            continue;
        }
        if (!entorno->IsTransicionApta(peticion.clase, n->localizacion.tipo, p, LOCALIZACION_VALLA, r, -1,
                                       peticion.flags, false, peticion.fueraMapa != 0))
            continue;
        AbrePasoDesde(n, LOCALIZACION_VALLA, k, nullptr);
    }
}

void Buscador::AnadeSalidaPaso(NodoBusqueda* n, PoligonoMapa* poligono, const Vector3D& punto)
{
    if (!poligono) return;
    NodoBusqueda s;
    s.localizacion.tipo = LOCALIZACION_SUELO;
    s.localizacion.poligono = poligono;
    s.pieza = PiezaEn(poligono, punto.x, punto.y);
    s.padre = n;
    s.profundidad = n->profundidad + 1;
    s.g = n->g + CosteTramo(*n, s);
    s.h = Estimacion(s);
    if (InsertaAbierto(s)) Estampa(poligono, s.pieza);
}

void Buscador::ExpandePaso(NodoBusqueda* n)
{
    QuitaPrimero();
    const LocalizacionMapa& l = n->localizacion;
    PoligonoMapa* p = l.poligono;
    switch (l.tipo) {
    case LOCALIZACION_PUERTA_ESCENARIO: {
        PuertaRuta puerta;
        if (n->objeto && entorno->LeePuerta(n->objeto, puerta))
            AnadeSalidaPaso(n, puerta.salida.poligono, puerta.salida.punto);
        break;
    }
    case LOCALIZACION_ESCALA_TRAMO: {
        EscalaRuta e;
        if (!n->objeto || !entorno->LeeEscala(n->objeto, e)) break;
        const int32_t a = e.IsConAcceso3() ? 2 : (e.IsConAcceso4() ? 3 : 0);
        const int32_t b = e.IsConAcceso3() ? 1 : (e.IsConAcceso4() ? 0 : 1);
        for (int32_t k : {a, b}) {
            const PuntoRuta& acceso = e.accesos[k];
            if (!acceso.poligono) continue;
            if (IsMarcado(acceso.poligono, PiezaEn(acceso.poligono, acceso.punto.x, acceso.punto.y))) continue;
            AnadeSalidaPaso(n, acceso.poligono, acceso.punto);
        }
        break;
    }
    case LOCALIZACION_ESCALA_MARCA: {
        EscalaRuta e;
        if (const PuntoRuta* acceso = LeeAccesoMarca(entorno, n->objeto, e))
            AnadeSalidaPaso(n, acceso->poligono, acceso->punto);
        break;
    }
    case LOCALIZACION_VALLA:
        if (l.indicePaso >= 0 && l.indicePaso < p->auxiliares.GetCuenta()) {
            const PasoValla& v = p->auxiliares[l.indicePaso];
            AnadeSalidaPaso(n, v.poligonoLlegada, v.llegada);
        }
        break;
    case LOCALIZACION_ENCARAMA:
    case LOCALIZACION_ACANTILADO:
        if (l.indicePaso >= 0 && l.indicePaso < p->numTramos) {
            const TramoPoligono& t = p->tramos[l.indicePaso];
            if (!t.vecino) break;
            const Punto2D m = MedioTramo(t, -1);
            Vector3D entrada{m.x, m.y, 0.0f};
            t.vecino->AcercaAlCentro(entrada.x, entrada.y);
            AnadeSalidaPaso(n, t.vecino, entrada);
        }
        break;
    default: break;
    }
}

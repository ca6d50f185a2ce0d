#include "Juego/Navegacion/Buscador.h"

#include <algorithm>
#include <new>

#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/RecorridoSegmento.h"
#include "Juego/Navegacion/AyudasBuscador.h"
#include "Juego/Navegacion/ResultadoRuta.h"
#include "Juego/Navegacion/TablaMovilidad.h"

namespace {

// The kinds of bicho a path tool moves.
bool IsTipoBuscado(int32_t tipo)
{
    switch (tipo) {
    case 1:
    case 5:
    case 6:
    case 11:
    case 12:
    case 13:
    case 16:
    case 17: return true;
    default: return tipo >= 24 && tipo <= 29;
    }
}

// The 3D line test's tolerance.
constexpr float TOLERANCIA_LINEA_3D = 35.0f;

// The open nodes a lookup of a polygon and piece answers: floor and transfer nodes.
bool IsAbiertoBuscado(const NodoBusqueda& n)
{
    return n.localizacion.tipo == LOCALIZACION_SUELO || n.localizacion.tipo == LOCALIZACION_TRANSFER;
}

}  // namespace

int32_t Buscador::Inicializa(int32_t nueva)
{
    Libera();
    if (nueva <= 0) return 1;
    uint32_t cubetas2 = 16;
    while (cubetas2 < uint32_t(nueva) * 2u) cubetas2 <<= 1;
    nodos.reset(new (std::nothrow) NodoBusqueda[size_t(nueva)]);
    abiertos.reset(new (std::nothrow) NodoBusqueda*[size_t(nueva)]);
    cubetas.reset(new (std::nothrow) Cubeta[cubetas2]());
    if (!nodos || !abiertos || !cubetas) {
        Libera();
        return 1;
    }
    mascaraCubetas = cubetas2 - 1;
    capacidad = nueva;
    sello = 0;
    return 0;
}

void Buscador::Libera()
{
    nodos.reset();
    abiertos.reset();
    cubetas.reset();
    capacidad = usados = numAbiertos = 0;
    mascaraCubetas = 0;
}

// ---- The open structure ----

bool Buscador::Antes(const NodoBusqueda* a, const NodoBusqueda* b) const
{
    const float fa = a->g + a->h, fb = b->g + b->h;
    if (fa != fb) return fa < fb;
    return a->orden > b->orden;
}

void Buscador::Sube(int32_t i)
{
    NodoBusqueda* n = abiertos[i];
    while (i > 0) {
        const int32_t padre = (i - 1) / 2;
        if (!Antes(n, abiertos[padre])) break;
        abiertos[i] = abiertos[padre];
        abiertos[i]->posicion = i;
        i = padre;
    }
    abiertos[i] = n;
    n->posicion = i;
}

void Buscador::Baja(int32_t i)
{
    NodoBusqueda* n = abiertos[i];
    for (;;) {
        int32_t hijo = 2 * i + 1;
        if (hijo >= numAbiertos) break;
        if (hijo + 1 < numAbiertos && Antes(abiertos[hijo + 1], abiertos[hijo])) ++hijo;
        if (!Antes(abiertos[hijo], n)) break;
        abiertos[i] = abiertos[hijo];
        abiertos[i]->posicion = i;
        i = hijo;
    }
    abiertos[i] = n;
    n->posicion = i;
}

void Buscador::QuitaPrimero()
{
    if (numAbiertos == 0) return;
    NodoBusqueda* n = abiertos[0];
    n->posicion = -1;
    if (n->cubeta >= 0 && IsAbiertoBuscado(*n)) --cubetas[n->cubeta].abiertos;
    --numAbiertos;
    if (numAbiertos > 0) {
        abiertos[0] = abiertos[numAbiertos];
        Baja(0);
    }
}

uint32_t Buscador::Clave(const PoligonoMapa* poligono, int32_t pieza) const
{
    const uint32_t k = uint32_t(poligono->indice) * 2654435761u ^ uint32_t(pieza + 1) * 40503u;
    return (k ^ (k >> 15)) & mascaraCubetas;
}

NodoBusqueda* Buscador::InsertaAbierto(const NodoBusqueda& nodo)
{
    if (usados >= capacidad) return nullptr;
    NodoBusqueda* n = &nodos[usados++];
    *n = nodo;
    n->orden = ++orden;
    n->mismaClave = nullptr;
    n->cubeta = -1;
    if (n->localizacion.poligono) {
        const uint32_t c = Clave(n->localizacion.poligono, n->pieza);
        Cubeta& cu = cubetas[c];
        if (cu.sello != sello) {
            cu.sello = sello;
            cu.primero = nullptr;
            cu.abiertos = 0;
        }
        n->mismaClave = cu.primero;
        n->cubeta = int32_t(c);
        cu.primero = n;
        if (IsAbiertoBuscado(*n)) ++cu.abiertos;
    }
    abiertos[numAbiertos] = n;
    Sube(numAbiertos++);
    if (peticion.limiteCoste >= 0.0f) costeMaximo = std::max(costeMaximo, n->g);
    return n;
}

NodoBusqueda* Buscador::BuscaAbierto(const PoligonoMapa* poligono, int32_t pieza) const
{
    const Cubeta& cu = cubetas[Clave(poligono, pieza)];
    if (cu.sello != sello || cu.abiertos == 0) return nullptr;
    NodoBusqueda* mejor = nullptr;
    for (NodoBusqueda* n = cu.primero; n; n = n->mismaClave) {
        if (n->posicion < 0 || n->localizacion.poligono != poligono || n->pieza != pieza) continue;
        if (!IsAbiertoBuscado(*n)) continue;
        if (!mejor || Antes(n, mejor)) mejor = n;
    }
    return mejor;
}

void Buscador::MejoraNodo(NodoBusqueda* abierto, const NodoBusqueda& mejor)
{
    abierto->g = mejor.g;
    abierto->h = mejor.h;
    abierto->pieza = mejor.pieza;
    abierto->indicePaso = mejor.indicePaso;
    abierto->subtramo = mejor.subtramo;
    abierto->porTramo = mejor.porTramo;
    if (abierto->cubeta >= 0) {
        Cubeta& cu = cubetas[abierto->cubeta];
        cu.abiertos += int32_t(IsAbiertoBuscado(mejor)) - int32_t(IsAbiertoBuscado(*abierto));
    }
    abierto->localizacion = mejor.localizacion;
    abierto->padre = mejor.padre;
    abierto->profundidad = mejor.profundidad;
    // Moved to its new place as a node inserted now.
    abierto->orden = ++orden;
    Sube(abierto->posicion);
    if (peticion.limiteCoste >= 0.0f) costeMaximo = std::max(costeMaximo, abierto->g);
}

// ---- The request ----

bool Buscador::Admite(Bicho* bicho, bool filtroTipo, BichoRuta& datos) const
{
    datos = BichoRuta();
    const bool leido = bicho && entorno && entorno->LeeBicho(bicho, datos);
    if (!filtroTipo) return true;
    return leido && IsTipoBuscado(datos.tipo);
}

FalloRuta Buscador::FalloDe(const PeticionBusqueda& p) const
{
    FalloRuta f;
    f.poligonoInicio = p.poligonoInicio;
    f.poligonoDestino = p.poligonoDestino;
    f.piezaInicio = p.poligonoInicio ? p.poligonoInicio->GetPiezaEnPunto(p.inicio.x, p.inicio.y) : -1;
    f.piezaDestino = p.poligonoDestino ? p.poligonoDestino->GetPiezaEnPunto(p.destino.x, p.destino.y) : -1;
    f.clase = p.clase;
    f.capacidades = p.capacidades;
    if (p.flags) f.flags = *p.flags;
    return f;
}

bool Buscador::PuedeRecordar(const PeticionBusqueda& p) const { return p.bicho && !datosBicho.montado && p.flags; }

// A fresh request: every field cleared, then the caller's.
void Buscador::IniciaPeticion(Bicho* bicho, PoligonoMapa* poligonoInicio, const Vector3D& inicio,
                              PoligonoMapa* poligonoDestino, const Vector3D& destino, ResultadoRuta* resultado,
                              int32_t clase, uint32_t capacidades, const FlagsMovimiento* flags, uint8_t selectorPuerta)
{
    peticion = PeticionBusqueda();
    peticion.bicho = bicho;
    peticion.poligonoInicio = poligonoInicio;
    peticion.inicio = inicio;
    peticion.poligonoDestino = poligonoDestino;
    peticion.destino = destino;
    peticion.resultado = resultado;
    peticion.clase = clase;
    peticion.capacidades = capacidades;
    peticion.flags = flags;
    peticion.selectorPuerta = selectorPuerta;
}

int32_t Buscador::CompruebaMovimiento(Bicho* bicho, PoligonoMapa* poligonoInicio, const Vector3D& inicio,
                                      PoligonoMapa* poligonoDestino, const Vector3D& destino, ResultadoRuta* resultado,
                                      int32_t clase, uint32_t capacidades, const FlagsMovimiento* flags,
                                      uint8_t selectorPuerta, bool filtroTipo, float limiteCoste)
{
    IniciaPeticion(bicho, poligonoInicio, inicio, poligonoDestino, destino, resultado, clase, capacidades, flags,
                   selectorPuerta);
    peticion.limiteCoste = limiteCoste;
    const bool admitido = Admite(bicho, filtroTipo, datosBicho);
    const bool completo = poligonoInicio && poligonoDestino && resultado && poligonoInicio->geometria &&
                          poligonoDestino->geometria && poligonoDestino->IsTransitable() &&
                          GetParamsMovilidad(clase) != nullptr && entorno != nullptr;
    if (!admitido || !completo) {
        if (limiteCoste < 0.0f && PuedeRecordar(peticion)) memoria.Anota(FalloDe(peticion));
        return 1;
    }
    if (PuedeRecordar(peticion) && memoria.Contiene(FalloDe(peticion))) return 1;

    if (filtroTipo && datosBicho.tipo == 2) peticion.modoInicio = 2;
    if (filtroTipo && (datosBicho.tipo == 14 || datosBicho.tipo == 15)) peticion.marcaUsuarioEscala = 1;
    peticion.fueraMapa =
        (capacidades & FL_USA_SECTORES_FUERA_MAPA) || (poligonoInicio->flags & POLIGONO_FUERA_MAPA) ? 1 : 0;
    resultado->Reinicia();

    if (peticion.modoInicio == 0 && poligonoInicio->geometria == poligonoDestino->geometria &&
        LineaRecta(true, true) == Recta::Alcanza)
        return LlenaRecta();
    const int32_t r = Busca();
    if (r != 0 && limiteCoste < 0.0f && PuedeRecordar(peticion)) memoria.Anota(FalloDe(peticion));
    return r;
}

int32_t Buscador::CompruebaMovimientoDirecto(Bicho* bicho, PoligonoMapa* poligonoInicio, const Vector3D& inicio,
                                             PoligonoMapa* poligonoDestino, const Vector3D& destino,
                                             ResultadoRuta* resultado, int32_t clase, uint32_t capacidades,
                                             const FlagsMovimiento* flags, uint8_t selectorPuerta)
{
    IniciaPeticion(bicho, poligonoInicio, inicio, poligonoDestino, destino, resultado, clase, capacidades, flags,
                   selectorPuerta);
    Admite(bicho, false, datosBicho);
    if (!poligonoInicio || !poligonoDestino || !resultado || !poligonoInicio->geometria ||
        poligonoInicio->geometria != poligonoDestino->geometria || datosBicho.tipo == 2 ||
        GetParamsMovilidad(clase) == nullptr || entorno == nullptr)
        return 1;
    if (PuedeRecordar(peticion) && memoria.Contiene(FalloDe(peticion))) return 1;
    peticion.fueraMapa =
        (capacidades & FL_USA_SECTORES_FUERA_MAPA) || (poligonoInicio->flags & POLIGONO_FUERA_MAPA) ? 1 : 0;
    resultado->Reinicia();
    if (LineaRecta(false, false) == Recta::Alcanza) return LlenaRecta();
    if (PuedeRecordar(peticion)) memoria.Anota(FalloDe(peticion));
    return 1;
}

// ---- The straight line ----

bool Buscador::TrazaLinea(TramoPoligono** parada, Vector3D* puntoParada) const
{
    const ParamsMovilidad& params = *GetParamsMovilidad(peticion.clase);
    const bool saltaAcantilados = (peticion.capacidades & FL_USA_SALTO_DE_ACANTILADOS) != 0;
    *parada = nullptr;
    RecorridoSegmento rec;
    if (rec.Empieza(peticion.inicio, peticion.destino, peticion.poligonoInicio) != 0) return false;
    while (rec.Siguiente()) {
        const PoligonoMapa* n = rec.poligonoActual;
        TramoPoligono* e = rec.tramoCruzado;
        const bool filtrado = IsPoligonoTransfer(n) || (!peticion.fueraMapa && (n->flags & POLIGONO_FUERA_MAPA) != 0);
        const bool apto = !filtrado && n->IsTransitable() &&
                          entorno->IsPoligonoApto(peticion.clase, n, peticion.flags, peticion.fueraMapa != 0);
        if (!apto || !IsSaltoApto(e, params, saltaAcantilados)) {
            *parada = e;
            const Punto2D c = rec.GetPuntoCruce2d();
            *puntoParada = {c.x, c.y, peticion.destino.z};
            return false;
        }
    }
    return !rec.terminado && rec.poligonoActual == peticion.poligonoDestino;
}

bool Buscador::RecorreCruces(bool anfibio) const
{
    RecorridoSegmento rec;
    if (rec.Empieza(peticion.inicio, peticion.destino, peticion.poligonoInicio) != 0) return false;
    while (rec.Siguiente()) {
        const PoligonoMapa* antes = rec.poligonoAnterior;
        const PoligonoMapa* n = rec.poligonoActual;
        if (anfibio) {
            const auto tierraOSomera = [](const PoligonoMapa* p) {
                return p->tipoTerreno == TERRENO_TIERRA || p->tipoTerreno == TERRENO_ORILLA;
            };
            if (antes && ((antes->tipoTerreno == TERRENO_AGUA && tierraOSomera(n)) ||
                          (n->tipoTerreno == TERRENO_AGUA && tierraOSomera(antes))))
                return false;
        } else if (!n->IsTransitable() || (n->flags & POLIGONO_BLOQUEADO)) {
            return false;
        }
    }
    return true;
}

Buscador::Recta Buscador::LineaRecta(bool ajustaTransfer, bool pruebaAnfibio)
{
    TramoPoligono* parada = nullptr;
    Vector3D puntoParada;
    if (!TrazaLinea(&parada, &puntoParada)) {
        // Stopped at the edge of a transfer polygon that leads where the goal's transfer leads:
        // that polygon is as good a goal.
        if (!ajustaTransfer || !parada || !parada->vecino) return Recta::Busca;
        const ParamsMovilidad& params = *GetParamsMovilidad(peticion.clase);
        const bool saltaAcantilados = (peticion.capacidades & FL_USA_SALTO_DE_ACANTILADOS) != 0;
        PoligonoMapa* mas = parada->vecino;
        PuntoRuta a, b;
        if (!IsSaltoApto(parada, params, saltaAcantilados) || !IsPoligonoTransfer(peticion.poligonoDestino) ||
            !IsPoligonoTransfer(mas) || !entorno->GetTransfer(peticion.poligonoDestino, a) ||
            !entorno->GetTransfer(mas, b) || a.poligono != b.poligono)
            return Recta::Busca;
        peticion.poligonoDestino = mas;
        mas->AcercaAlCentro(puntoParada.x, puntoParada.y);
        peticion.destino = puntoParada;
    }
    if ((peticion.capacidades & FL_USA_MODO_3D) &&
        !peticion.poligonoInicio->geometria->IsLinea3dLibre(peticion.inicio, peticion.destino, peticion.poligonoInicio,
                                                            TOLERANCIA_LINEA_3D))
        return Recta::Busca;
    if (pruebaAnfibio && (GetParamsMovilidad(peticion.clase)->flags & MOVILIDAD_ANFIBIO) && !RecorreCruces(true))
        return Recta::Busca;
    return RecorreCruces(false) ? Recta::Alcanza : Recta::Busca;
}

void Buscador::LlenaDirecto()
{
    ResultadoRuta& r = *peticion.resultado;
    r.directa = 1;
    r.otro = 0;
    r.poligonoInicio = peticion.poligonoInicio;
    r.poligonoDestino = peticion.poligonoDestino;
    r.bicho = peticion.bicho;
    r.inicioDirecto[0] = peticion.inicio.x, r.inicioDirecto[1] = peticion.inicio.y,
    r.inicioDirecto[2] = peticion.inicio.z;
    r.finDirecto[0] = peticion.destino.x, r.finDirecto[1] = peticion.destino.y, r.finDirecto[2] = peticion.destino.z;
}

// A straight line that goes down a cliff deeper than the class steps down (let through because
// the walker jumps cliffs) is not walked as one leg, which would drop the walker onto the floor
// below: it becomes one floor step per polygon crossed with a cliff step at each such edge, so the
// jump is made there. 1 when the steps cannot be had.
int32_t Buscador::LlenaRecta()
{
    const ParamsMovilidad& params = *GetParamsMovilidad(peticion.clase);
    int32_t pasos = 1;
    bool salta = false;
    RecorridoSegmento rec;
    if (rec.Empieza(peticion.inicio, peticion.destino, peticion.poligonoInicio) == 0)
        while (rec.Siguiente()) {
            const bool bajada = IsBajadaDeSalto(rec.tramoCruzado, params);
            salta = salta || bajada;
            pasos += bajada ? 2 : 1;
        }
    if (!salta) {
        LlenaDirecto();
        return 0;
    }
    ResultadoRuta& r = *peticion.resultado;
    if (r.Reserva(pasos) != 0) {
        r.Reinicia();
        return 1;
    }
    LocalizacionMapa* l = r.GetPasos();
    int32_t n = 0;
    const auto anade = [&](int32_t tipo, PoligonoMapa* poligono, int32_t paso) {
        l[n].Inicializa();
        l[n].tipo = tipo;
        l[n].poligono = poligono;
        l[n].indicePaso = paso;
        l[n].numeroPaso = n;
        ++n;
    };
    anade(LOCALIZACION_SUELO, peticion.poligonoInicio, -1);
    rec.Empieza(peticion.inicio, peticion.destino, peticion.poligonoInicio);
    while (rec.Siguiente()) {
        TramoPoligono* e = rec.tramoCruzado;
        const bool bajada = IsBajadaDeSalto(e, params);
        if (n + (bajada ? 2 : 1) > pasos) break;
        const int32_t i = IndiceTramo(rec.poligonoAnterior, e);
        l[n - 1].indiceTramoSalida = i;
        if (bajada)
            anade(LOCALIZACION_ACANTILADO, rec.poligonoAnterior, i);
        else
            l[n - 1].indiceSubtramoSalida = SubtramoEnPunto(*e, rec.GetPuntoCruce2d());
        anade(LOCALIZACION_SUELO, rec.poligonoActual, -1);
    }
    r.poligonoInicio = peticion.poligonoInicio;
    r.poligonoDestino = peticion.poligonoDestino;
    r.inicioDirecto[0] = peticion.inicio.x, r.inicioDirecto[1] = peticion.inicio.y,
    r.inicioDirecto[2] = peticion.inicio.z;
    r.finDirecto[0] = peticion.destino.x, r.finDirecto[1] = peticion.destino.y, r.finDirecto[2] = peticion.destino.z;
    r.bicho = peticion.bicho;
    r.directa = 0;
    r.otro = 0;
    return 0;
}

// ---- The best-first search ----

bool Buscador::PrimerNodo()
{
    NodoBusqueda n;
    n.profundidad = 1;
    n.localizacion.Inicializa();
    if (peticion.modoInicio == 0) {
        n.localizacion.tipo = LOCALIZACION_SUELO;
        n.localizacion.poligono = peticion.poligonoInicio;
        n.pieza = peticion.piezaInicio;
        Estampa(peticion.poligonoInicio, peticion.piezaInicio);
        return InsertaAbierto(n) != nullptr;
    }
    Bicho* escala = entorno->GetEscalaActual(peticion.bicho);
    EscalaRuta datos;
    if (!escala || !entorno->LeeEscala(escala, datos) || !datos.accesos[1].poligono) return false;
    PoligonoMapa* p = datos.accesos[1].poligono;
    n.localizacion.tipo = LOCALIZACION_ESCALA_TRAMO;
    n.localizacion.poligono = p;
    n.localizacion.indicePaso = IndiceTramo(p, datos.tramosFinales[0]);
    n.objeto = escala;
    n.pieza = peticion.piezaInicio;
    for (TramoPoligono* t : datos.tramosFinales)
        if (t && t->poligono && t->poligono->geometria) t->marcaVisita = t->poligono->geometria->marcaVisitaPoligonos;
    return InsertaAbierto(n) != nullptr;
}

bool Buscador::IsObjetivo(const NodoBusqueda& n)
{
    const LocalizacionMapa& l = n.localizacion;
    if ((l.tipo != LOCALIZACION_SUELO && l.tipo != LOCALIZACION_TRANSFER) || !l.poligono) return false;
    if (IsPoligonoTransfer(peticion.poligonoDestino) && IsPoligonoTransfer(l.poligono)) {
        PuntoRuta a, b;
        if (entorno->GetTransfer(peticion.poligonoDestino, a) && entorno->GetTransfer(l.poligono, b) &&
            a.poligono == b.poligono) {
            peticion.poligonoDestino = l.poligono;
            peticion.destino = l.poligono->centro;
            return true;
        }
    }
    return l.poligono == peticion.poligonoDestino && (peticion.piezaDestino == -1 || peticion.piezaDestino == n.pieza);
}

int32_t Buscador::Busca()
{
    if (capacidad <= 0) return 1;
    costeMaximo = 0.0f;
    usados = numAbiertos = 0;
    orden = 0;
    if (++sello == 0) {
        std::fill(cubetas.get(), cubetas.get() + mascaraCubetas + 1, Cubeta{});
        sello = 1;
    }
    IncrementaMarcaVisitaPoligonos(peticion.poligonoInicio->geometria);
    if (peticion.poligonoDestino->geometria != peticion.poligonoInicio->geometria &&
        peticion.poligonoDestino->geometria->lista != peticion.poligonoInicio->geometria->lista)
        IncrementaMarcaVisitaPoligonos(peticion.poligonoDestino->geometria);
    peticion.piezaInicio = peticion.poligonoInicio->GetPiezaEnPunto(peticion.inicio.x, peticion.inicio.y);
    peticion.piezaDestino = peticion.poligonoDestino->GetPiezaEnPunto(peticion.destino.x, peticion.destino.y);
    if (!PrimerNodo()) return 1;
    const bool limitado = peticion.limiteCoste >= 0.0f;
    for (NodoBusqueda* n = Primero(); n; n = Primero()) {
        if (IsObjetivo(*n)) {
            if (limitado && costeMaximo > peticion.limiteCoste) return 1;
            if (ConstruyeResultado(*n) != 0) return 1;
            peticion.resultado->otro = peticion.marcaUsuarioEscala;
            return 0;
        }
        if (limitado && costeMaximo > peticion.limiteCoste) return 1;
        Expande(n);
    }
    return 1;
}

int32_t Buscador::ConstruyeResultado(const NodoBusqueda& objetivo)
{
    ResultadoRuta& r = *peticion.resultado;
    if (r.Reserva(objetivo.profundidad) != 0) return 1;
    LocalizacionMapa* pasos = r.GetPasos();
    const NodoBusqueda* hijo = nullptr;
    int32_t i = objetivo.profundidad - 1;
    for (const NodoBusqueda* n = &objetivo; n && i >= 0; n = n->padre, --i) {
        pasos[i] = n->localizacion;
        pasos[i].numeroPaso = i;
        if (hijo) {
            pasos[i].indiceTramoSalida = hijo->indicePaso;
            pasos[i].indiceSubtramoSalida = hijo->subtramo;
        }
        hijo = n;
    }
    r.poligonoInicio = peticion.poligonoInicio;
    r.poligonoDestino = peticion.poligonoDestino;
    r.inicioDirecto[0] = peticion.inicio.x, r.inicioDirecto[1] = peticion.inicio.y,
    r.inicioDirecto[2] = peticion.inicio.z;
    r.finDirecto[0] = peticion.destino.x, r.finDirecto[1] = peticion.destino.y, r.finDirecto[2] = peticion.destino.z;
    r.bicho = peticion.bicho;
    r.coste = objetivo.g;
    r.directa = 0;
    return 0;
}

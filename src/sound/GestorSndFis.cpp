#include "sound/GestorSndFis.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "platform/Plataforma.h"
#include "sound/GestorDatosSonido.h"
#include "sound/GestorMusica.h"
#include "sound/GestorSonidosStatic.h"

namespace {

// Handles and numbers count up and skip 0 when they wrap.
int32_t Siguiente(int32_t& contador)
{
    contador = int32_t(uint32_t(contador) + 1u);
    if (contador == 0) contador = 1;
    return contador;
}

}  // namespace

GestorSndFis::GestorSndFis()
{
    const FilaSonidoFisico* fija = GetTablaFija();
    std::copy(fija, fija + NUM_FILAS, tabla.begin());
}

GestorSndFis::~GestorSndFis() { Libera(); }

// ---- Life cycle ---------------------------------------------------------------------------

int32_t GestorSndFis::Inicializa(const char*)
{
    if (inicializado) ParaTodo();
    Limpia();
    inicializado = 1;
    return 0;
}

void GestorSndFis::Libera()
{
    if (inicializado) ParaTodo();
    inicializado = 0;
}

void GestorSndFis::Limpia()
{
    LiberaRegistrados();
    LiberaNombrados();
    VaciaPrecargas();
    for (Oyente& o : oyentes) o = Oyente();
    pausado = 0;
    porReanudar = 0;
    relojTablaPuesto = 0;
    volumenMaestro = 1.0f;
    contadorManejadores = 1;
    contadorNumeros = 1;
    const FilaSonidoFisico* fija = GetTablaFija();
    std::copy(fija, fija + NUM_FILAS, tabla.begin());
}

void GestorSndFis::ParaTodo()
{
    LiberaRegistradosYPara();
    LiberaNombradosYPara();
    VaciaPrecargas();
    ParaCanales();
}

void GestorSndFis::PausaTodo()
{
    for (auto& r : registrados)
        if (g_GestorSonidosStatic) g_GestorSonidosStatic->Pausa(uint32_t(r->claveStatic));
    for (auto& n : nombrados)
        if (g_GestorMusica) g_GestorMusica->Pausa(uint32_t(n->manejadorStream));
    if (!pausado) inicioPausa = plataforma::Milisegundos();
    pausado = 1;
}

void GestorSndFis::ReanudaTodo()
{
    // While paused the sounds stood still: the started rows' times move on by the pause, so that
    // their ages (what the save keeps, and what throttles) count only the time the game ran.
    if (pausado) {
        const uint32_t pausa = plataforma::Milisegundos() - inicioPausa;
        for (FilaSonidoFisico& f : tabla)
            if (f.iniciado) f.ultimoInicio += pausa;
        if (relojTablaPuesto) relojTabla += pausa;
    }
    for (auto& r : registrados)
        if (g_GestorSonidosStatic) g_GestorSonidosStatic->Reanuda(uint32_t(r->claveStatic));
    for (auto& n : nombrados)
        if (!n->pausado && g_GestorMusica) g_GestorMusica->Reanuda(uint32_t(n->manejadorStream));
    pausado = 0;
}

void GestorSndFis::LiberaRegistradosYPara()
{
    for (auto& r : registrados)
        if (g_GestorSonidosStatic && r->claveStatic != 0) g_GestorSonidosStatic->Para(uint32_t(r->claveStatic));
    LiberaRegistrados();
}

void GestorSndFis::LiberaRegistrados() { registrados.clear(); }

void GestorSndFis::LiberaNombradosYPara()
{
    LiberaNombrados();
    if (g_GestorMusica) g_GestorMusica->ParaTodo();
}

void GestorSndFis::LiberaNombrados() { nombrados.clear(); }

void GestorSndFis::VaciaPrecargas() { precargas.clear(); }

void GestorSndFis::LiberaPrecargas()
{
    VaciaPrecargas();
    for (FilaSonidoFisico& f : tabla) f.precargado = 0;
}

void GestorSndFis::ParaCanales()
{
    if (g_GestorSonidosStatic) g_GestorSonidosStatic->VaciaTodo();
    if (g_GestorDatosSonido) g_GestorDatosSonido->DescargaTodo();
}

// ---- Listeners ----------------------------------------------------------------------------

void GestorSndFis::SetOyente(int32_t indice, bool activo, const int32_t rect[4], const GETransformacion& transformacion,
                             float zoom, int32_t escenario)
{
    if (indice < 0 || indice >= NUM_OYENTES) return;
    Oyente& o = oyentes[indice];
    o.activo = activo ? 1 : 0;
    std::memcpy(o.rect, rect, sizeof o.rect);
    o.transformacion = transformacion;
    o.zoom = zoom;
    o.factorVolumen = std::min(zoom, 1.0f);
    o.escenario = escenario;
}

const Oyente* GestorSndFis::GetOyente(int32_t escenario) const
{
    for (const Oyente& o : oyentes) {
        if (!o.activo) continue;
        if (o.escenario == escenario) return &o;
        if (entorno.escenaContenida && entorno.escenaContenida(entorno.datos, escenario, o.escenario)) return &o;
    }
    return nullptr;
}

void GestorSndFis::AplicaOyente(const Oyente* o, const float p[2], float v, float& volumen, float& pan)
{
    volumen = 0.0f;
    pan = 0.0f;
    if (o == nullptr) return;
    const float cx = float(o->rect[0]) + 0.5f * float(o->rect[2]);
    const float cy = float(o->rect[1]) + 0.5f * float(o->rect[3]);
    const float dx = p[0] - cx, dy = p[1] - cy;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d > DISTANCIA_CORTE) return;
    const float z = o->zoom;
    if (z > 1.0f)
        v *= 1.0f - std::min(1.0f, d * z * CAIDA_ZOOM);
    else
        v *= 1.0f - d * CAIDA;
    pan = dx * z * PAN_POR_PIXEL;
    volumen = v * o->factorVolumen;
}

bool GestorSndFis::CalculaPuntoUnico(const Oyente& o, const float posicion[3], float punto[2]) const
{
    o.transformacion.Proyecta(punto, posicion);
    return true;
}

void GestorSndFis::PuntoMasCercano(const std::vector<std::array<float, 2>>& puntos, const float c[2], float punto[2])
{
    if (puntos.empty()) return;
    if (puntos.size() == 1) {
        punto[0] = puntos[0][0];
        punto[1] = puntos[0][1];
        return;
    }
    float mejor = 3.4028235e38f;
    for (size_t i = 0; i + 1 < puntos.size(); ++i) {
        const float ax = puntos[i][0], ay = puntos[i][1];
        const float sx = puntos[i + 1][0] - ax, sy = puntos[i + 1][1] - ay;
        const float largo2 = sx * sx + sy * sy;
        float t = 0.0f;
        if (largo2 > 0.0f) t = std::clamp(((c[0] - ax) * sx + (c[1] - ay) * sy) / largo2, 0.0f, 1.0f);
        const float px = ax + t * sx, py = ay + t * sy;
        const float d = std::sqrt((c[0] - px) * (c[0] - px) + (c[1] - py) * (c[1] - py));
        if (d < mejor) {
            mejor = d;
            punto[0] = px;
            punto[1] = py;
        }
    }
}

bool GestorSndFis::CalculaPuntoSonido(const SonidoRegistrado& s, float punto[2]) const
{
    const Oyente* o = GetOyente(s.escenario);
    if (o == nullptr || s.posiciones.empty()) return false;
    if (s.posiciones.size() == 1) return CalculaPuntoUnico(*o, s.posiciones[0].data(), punto);
    std::vector<std::array<float, 2>> proyectados(s.posiciones.size());
    for (size_t i = 0; i < s.posiciones.size(); ++i)
        o->transformacion.Proyecta(proyectados[i].data(), s.posiciones[i].data());
    const float c[2] = {float(o->rect[0]) + 0.5f * float(o->rect[2]), float(o->rect[1]) + 0.5f * float(o->rect[3])};
    PuntoMasCercano(proyectados, c, punto);
    return true;
}

float GestorSndFis::FactorEscenario(int32_t escenario) const
{
    if (escenario == -1) return 1.0f;
    const Oyente* o = GetOyente(escenario);
    return o != nullptr ? o->factorVolumen : 0.0f;
}

// ---- Playing ------------------------------------------------------------------------------

bool GestorSndFis::Acelera(FilaSonidoFisico& f)
{
    const uint32_t t = plataforma::Milisegundos();
    if (!f.repetible) {
        if (f.iniciado) return false;
        f.iniciado = 1;
        f.ultimoInicio = t;
        return true;
    }
    if (f.iniciado) {
        if (t - f.ultimoInicio < uint32_t(f.intervalo)) return false;
        f.ultimoInicio = t;
        return true;
    }
    f.ultimoInicio = t;
    f.iniciado = 1;
    return true;
}

uint32_t GestorSndFis::Reproduce(uint32_t codigo, int32_t escenario, float volumen, float pan, int32_t grupo)
{
    FilaSonidoFisico* f = BuscaFilaCodigo(codigo);
    const float v = FactorEscenario(escenario) * volumenMaestro * volumen;
    // Without a static manager nothing can start, so the code's row is left as it was.
    if (f == nullptr || v < VOLUMEN_MINIMO || g_GestorSonidosStatic == nullptr || !Acelera(*f)) return 0;
    return g_GestorSonidosStatic->Reproduce(codigo, grupo, 0, pan, v, nullptr, 1.0f, 0);
}

uint32_t GestorSndFis::ReproduceEnPosicion(uint32_t codigo, const float posicion[3], int32_t escenario, float volumen,
                                           int32_t grupo, const char* nombre)
{
    if (!entorno.visoresListos || !entorno.visoresListos(entorno.datos)) return 0;
    float v = 0.0f, pan = 0.0f;
    if (const Oyente* o = GetOyente(escenario)) {
        float p[2];
        CalculaPuntoUnico(*o, posicion, p);
        AplicaOyente(o, p, volumen, v, pan);
    }
    v *= volumenMaestro;
    FilaSonidoFisico* f = BuscaFilaCodigo(codigo);
    if (f == nullptr || v < VOLUMEN_MINIMO || g_GestorSonidosStatic == nullptr || !Acelera(*f)) return 0;
    const uint32_t clave = g_GestorSonidosStatic->Reproduce(codigo, grupo, 0, pan, v, nombre, 1.0f, 0);
    if (clave != 0) ++iniciadosEnPosicion;
    return clave;
}

int32_t GestorSndFis::ArrancaRegistrado(uint32_t codigo, int32_t escenario, float volumen, float pan, int32_t grupo,
                                        const float (*posiciones)[3], int32_t cuenta)
{
    FilaSonidoFisico* f = BuscaFilaCodigo(codigo);
    // A loop that could not be kept would play on with no way to stop it: refused up front.
    if (f == nullptr || recorriendoRegistrados > 0 || g_GestorSonidosStatic == nullptr) return 0;
    if (posiciones != nullptr && cuenta <= 0) return 0;
    if (!Acelera(*f)) return 0;
    auto s = std::make_unique<SonidoRegistrado>();
    s->codigo = codigo;
    s->volumenBase = volumen;
    s->escenario = escenario;
    s->grupo = grupo;
    float v = 0.0f;
    if (posiciones != nullptr) {
        s->posicional = 1;
        s->numPosiciones = cuenta;
        s->posiciones.resize(size_t(cuenta));
        for (int32_t i = 0; i < cuenta; ++i)
            for (int k = 0; k < 3; ++k) s->posiciones[size_t(i)][size_t(k)] = posiciones[i][k];
        float p[2];
        pan = 0.0f;
        if (CalculaPuntoSonido(*s, p)) {
            s->ultimoPunto[0] = p[0];
            s->ultimoPunto[1] = p[1];
            AplicaOyente(GetOyente(escenario), p, volumen, v, pan);
        }
        v *= volumenMaestro;
    } else {
        v = FactorEscenario(escenario) * volumenMaestro * volumen;
    }
    const uint32_t clave =
        g_GestorSonidosStatic->Reproduce(codigo, grupo, GestorSonidosStatic::FLAG_BUCLE, pan, v, nullptr, 1.0f, 0);
    if (clave == 0) return 0;
    s->claveStatic = int32_t(clave);
    s->manejador = Siguiente(contadorManejadores);
    s->posicionReproduccion = int32_t(g_GestorSonidosStatic->GetPosicion(clave));
    s->fraccionReproduccion = g_GestorSonidosStatic->GetFraccion(clave);
    const int32_t manejador = s->manejador;
    registrados.push_back(std::move(s));
    return manejador;
}

int32_t GestorSndFis::ReproduceRegistrado(uint32_t codigo, int32_t escenario, float volumen, float pan, int32_t grupo)
{
    return ArrancaRegistrado(codigo, escenario, volumen, pan, grupo, nullptr, 0);
}

int32_t GestorSndFis::ReproduceEnPunto(uint32_t codigo, const float posicion[3], int32_t escenario, float volumen,
                                       int32_t grupo)
{
    const float una[1][3] = {{posicion[0], posicion[1], posicion[2]}};
    return ReproduceEnPuntos(codigo, una, 1, escenario, volumen, grupo);
}

int32_t GestorSndFis::ReproduceEnPuntos(uint32_t codigo, const float (*posiciones)[3], int32_t cuenta,
                                        int32_t escenario, float volumen, int32_t grupo)
{
    if (posiciones == nullptr) return 0;
    return ArrancaRegistrado(codigo, escenario, volumen, 0.0f, grupo, posiciones, cuenta);
}

SonidoRegistrado* GestorSndFis::BuscaRegistrado(int32_t manejador)
{
    if (manejador == 0) return nullptr;
    for (auto& r : registrados)
        if (r->manejador == manejador) return r.get();
    return nullptr;
}

void GestorSndFis::Para(int32_t manejador)
{
    SonidoRegistrado* r = BuscaRegistrado(manejador);
    if (r == nullptr) return;
    if (g_GestorSonidosStatic) g_GestorSonidosStatic->Para(uint32_t(r->claveStatic));
    if (FilaSonidoFisico* f = BuscaFilaCodigo(r->codigo)) {
        f->iniciado = 0;
        f->ultimoInicio = 0;
    }
    // During a walk the record is only marked; the walk removes it when it ends.
    r->manejador = 0;
    r->claveStatic = 0;
    if (recorriendoRegistrados == 0) QuitaBorrados();
}

void GestorSndFis::QuitaBorrados()
{
    registrados.erase(std::remove_if(registrados.begin(), registrados.end(),
                                     [](const std::unique_ptr<SonidoRegistrado>& r) { return r->manejador == 0; }),
                      registrados.end());
}

void GestorSndFis::RecorreRegistrados(const std::function<void(SonidoRegistrado&)>& funcion)
{
    ++recorriendoRegistrados;
    for (size_t i = 0; i < registrados.size(); ++i)
        if (registrados[i]->manejador != 0) funcion(*registrados[i]);
    if (--recorriendoRegistrados == 0) QuitaBorrados();
}

void GestorSndFis::SetVolumen(int32_t manejador, float volumen)
{
    if (SonidoRegistrado* r = BuscaRegistrado(manejador)) r->volumenBase = volumen;
}

void GestorSndFis::SetFrecuencia(int32_t manejador, float factor)
{
    SonidoRegistrado* r = BuscaRegistrado(manejador);
    if (r != nullptr && g_GestorSonidosStatic) g_GestorSonidosStatic->SetFrecuencia(uint32_t(r->claveStatic), factor);
}

void GestorSndFis::SetPosicion(int32_t manejador, const float posicion[3], int32_t escenario, float volumen)
{
    SonidoRegistrado* r = BuscaRegistrado(manejador);
    if (r == nullptr) return;
    if (r->numPosiciones == 1 && r->posiciones.size() == 1)
        for (int k = 0; k < 3; ++k) r->posiciones[0][size_t(k)] = posicion[k];
    r->escenario = escenario;
    r->volumenBase = volumen;
}

void GestorSndFis::SetEscenarioVolumenPan(int32_t manejador, int32_t escenario, float volumen, float pan)
{
    SonidoRegistrado* r = BuscaRegistrado(manejador);
    if (r == nullptr) return;
    r->escenario = escenario;
    r->volumenBase = volumen;
    if (g_GestorSonidosStatic) g_GestorSonidosStatic->SetPan(uint32_t(r->claveStatic), pan);
}

bool GestorSndFis::IsSonidoRegistradoActivo(int32_t manejador) const
{
    if (manejador == 0) return false;
    // Read from a saved game and not started yet: a kept sound will play again.
    if (porReanudar)
        return std::any_of(registrados.begin(), registrados.end(),
                           [&](const std::unique_ptr<SonidoRegistrado>& r) { return r->manejador == manejador; });
    for (const auto& r : registrados)
        if (r->manejador == manejador)
            return g_GestorSonidosStatic != nullptr && g_GestorSonidosStatic->IsActivo(uint32_t(r->claveStatic));
    return false;
}

int32_t GestorSndFis::PrecargaSonido(uint32_t codigo)
{
    FilaSonidoFisico* f = codigo != 0 ? BuscaFilaCodigo(codigo) : nullptr;
    if (f == nullptr || f->precargado) return 0;
    if (recorriendoPrecargas > 0) return 1;
    precargas.push_back(codigo);
    f->precargado = 1;
    if (g_GestorDatosSonido) g_GestorDatosSonido->Precarga(codigo);
    return 0;
}

int32_t GestorSndFis::BuscaCodigo(uint32_t codigo) const
{
    for (int32_t i = 0; i < NUM_FILAS; ++i)
        if (tabla[size_t(i)].codigo == codigo) return i;
    return -1;
}

FilaSonidoFisico* GestorSndFis::BuscaFilaCodigo(uint32_t codigo)
{
    const int32_t i = BuscaCodigo(codigo);
    return i >= 0 ? &tabla[size_t(i)] : nullptr;
}

bool GestorSndFis::IsPrecargado(uint32_t codigo) const
{
    const int32_t i = BuscaCodigo(codigo);
    return i >= 0 && tabla[size_t(i)].precargado != 0;
}

// ---- Streamed sounds by file name ---------------------------------------------------------

int32_t GestorSndFis::CreaSonido(const char* nombre, float volumen)
{
    if (nombre == nullptr) return 0;
    const uint32_t h = ReproduceMusica(nombre, volumen, 0);
    if (h == 0) return 0;
    auto n = std::make_unique<SonidoNombrado>();
    n->manejadorStream = int32_t(h);
    n->numero = Siguiente(contadorNumeros);
    n->volumen = volumen;
    n->nombre = nombre;
    const int32_t numero = n->numero;
    nombrados.push_back(std::move(n));
    return numero;
}

SonidoNombrado* GestorSndFis::BuscaNombrado(int32_t numero)
{
    if (numero == 0) return nullptr;
    for (auto& n : nombrados)
        if (n->numero == numero) return n.get();
    return nullptr;
}

void GestorSndFis::PararSonido(int32_t numero)
{
    if (numero == 0) return;
    for (auto it = nombrados.begin(); it != nombrados.end(); ++it)
        if ((*it)->numero == numero) {
            PararSonidoMusica(uint32_t((*it)->manejadorStream));
            nombrados.erase(it);
            return;
        }
}

void GestorSndFis::PausaNombrado(int32_t numero)
{
    SonidoNombrado* n = BuscaNombrado(numero);
    if (n == nullptr) return;
    if (g_GestorMusica) g_GestorMusica->Pausa(uint32_t(n->manejadorStream));
    n->pausado = 1;
}

void GestorSndFis::ReanudaNombrado(int32_t numero)
{
    SonidoNombrado* n = BuscaNombrado(numero);
    if (n == nullptr) return;
    if (g_GestorMusica) g_GestorMusica->Reanuda(uint32_t(n->manejadorStream));
    n->pausado = 0;
}

void GestorSndFis::SetVolumenNombrado(int32_t numero, float volumen)
{
    if (SonidoNombrado* n = BuscaNombrado(numero)) n->volumen = volumen;
}

bool GestorSndFis::IsSonidoNombradoActivo(int32_t numero) const
{
    if (numero == 0) return false;
    for (const auto& n : nombrados)
        if (n->numero == numero) return IsSonidoActivo(uint32_t(n->manejadorStream));
    return false;
}

// ---- Per tick -----------------------------------------------------------------------------

void GestorSndFis::ActualizaTabla()
{
    relojTabla = plataforma::Milisegundos();
    relojTablaPuesto = 1;
    GestorSonidosStatic* st = g_GestorSonidosStatic;
    for (FilaSonidoFisico& f : tabla)
        if (f.iniciado && (st == nullptr || !st->IsCodigoActivo(f.codigo))) {
            f.iniciado = 0;
            f.ultimoInicio = 0;
        }
    RecorreRegistrados([&](SonidoRegistrado& r) {
        if (st == nullptr) return;
        const uint32_t clave = uint32_t(r.claveStatic);
        if (r.posicional) {
            float v = 0.0f, pan = 0.0f, p[2];
            if (CalculaPuntoSonido(r, p)) {
                r.ultimoPunto[0] = p[0];
                r.ultimoPunto[1] = p[1];
                AplicaOyente(GetOyente(r.escenario), p, r.volumenBase, v, pan);
            }
            st->SetVolumen(clave, v * volumenMaestro);
            st->SetPan(clave, pan);
        } else {
            st->SetVolumen(clave, FactorEscenario(r.escenario) * volumenMaestro * r.volumenBase);
        }
        // The play position is taken once the volume has put the loop on a channel or made it
        // wait for one (too quiet: its position is then 0). A loop started again from a saved
        // game sits on a channel until this first volume, and must not save where it stood
        // there when the game that went on had it waiting.
        r.posicionReproduccion = int32_t(st->GetPosicion(clave));
        r.fraccionReproduccion = st->GetFraccion(clave);
    });
    for (auto& n : nombrados) {
        if (g_GestorMusica == nullptr) break;
        n->posicionReproduccion = g_GestorMusica->GetPosicion(uint32_t(n->manejadorStream));
        g_GestorMusica->SetVolumen(uint32_t(n->manejadorStream), n->volumen);
    }
}

void GestorSndFis::ReanudaLista()
{
    porReanudar = 0;
    GestorSonidosStatic* st = g_GestorSonidosStatic;
    for (auto& r : registrados) {
        const uint32_t clave = st != nullptr ? st->Reproduce(r->codigo, r->grupo, GestorSonidosStatic::FLAG_BUCLE, 0.0f,
                                                             0.0f, nullptr, 1.0f, 0)
                                             : 0;
        r->claveStatic = int32_t(clave);
        if (clave != 0) st->SetPosicion(clave, uint32_t(r->posicionReproduccion), r->fraccionReproduccion);
    }
    if (st != nullptr) {
        const uint32_t ahora = plataforma::Milisegundos();
        for (const FilaSonidoFisico& f : tabla) {
            if (!f.iniciado || f.codigo == 0 || st->IsCodigoActivo(f.codigo)) continue;
            const bool enBucle = std::any_of(registrados.begin(), registrados.end(),
                                             [&](const auto& r) { return r->codigo == f.codigo; });
            if (enBucle) continue;
            const uint32_t clave = st->Reproduce(f.codigo, 0, 0, 0.0f, 0.0f, nullptr, 1.0f, 0);
            if (clave != 0) st->SetTiempoReproducido(clave, EdadArranque(f, ahora));
        }
    }
    for (auto& n : nombrados) {
        const uint32_t h = ReproduceMusica(n->nombre.c_str(), n->pausado ? 0.0f : n->volumen,
                                           uint32_t(std::max(n->posicionReproduccion, 0)));
        n->manejadorStream = int32_t(h);
        if (n->pausado && h != 0 && g_GestorMusica) g_GestorMusica->Pausa(h);
    }
}

// ---- Developer overlays -------------------------------------------------------------------

int32_t GestorSndFis::PintaEstado(GELienzo& lienzo, int32_t y, bool streams)
{
    if (streams) return g_GestorMusica != nullptr ? g_GestorMusica->PintaEstado(lienzo, y) : y;
    // An uninitialised manager draws its own red line; a missing one gets the same line here.
    if (g_GestorSonidosStatic == nullptr) {
        lienzo.PintaTextoDebugF(5, y, lienzo.GetColor(255, 0, 0), 0, "%s", "GESTOR SONIDOS STATIC NO INICIALIZADO");
        return y + 16;
    }
    return g_GestorSonidosStatic->PintaEstado(lienzo, y, false, 0);
}

void GestorSndFis::PintaPosiciones(GELienzo& lienzo, const GETransformacion& transformacion, float escala)
{
    const uint32_t color = lienzo.GetColor(192, 192, 255);
    const int32_t radio = int32_t(10.0f * escala);
    for (const auto& r : registrados) {
        if (!r->posicional || r->manejador == 0) continue;
        int32_t anterior[2] = {};
        for (size_t i = 0; i < r->posiciones.size(); ++i) {
            int32_t p[2];
            transformacion.ProyectaEntero(p, r->posiciones[i].data());
            lienzo.PintaCilindroUnColor(p[0], p[1], radio, radio / 2, int32_t(20.0f * escala), color, 1);
            const uint32_t c = r->codigo;
            lienzo.PintaTextoDebugF(p[0], p[1], color, 0, "  (SON. FISICO) FLI = %c%c%c%c\n", char(c >> 24),
                                    char(c >> 16), char(c >> 8), char(c));
            if (i > 0) lienzo.PintaLinea(anterior[0], anterior[1], p[0], p[1], color, 1);
            anterior[0] = p[0];
            anterior[1] = p[1];
        }
    }
}

// ---- Free forms -----------------------------------------------------------------------------

bool IsSonidoStaticActivo(uint32_t clave)
{
    return g_GestorSonidosStatic != nullptr && g_GestorSonidosStatic->IsActivo(clave);
}

void ParaSonidoStatic(uint32_t clave)
{
    if (g_GestorSonidosStatic != nullptr) g_GestorSonidosStatic->Para(clave);
}

void PararSonido(uint32_t manejadorStream)
{
    if (manejadorStream != 0) PararSonidoMusica(manejadorStream);
}

void SetVolumenSonidoMusica(uint32_t manejadorStream, float volumen)
{
    if (g_GestorMusica != nullptr) g_GestorMusica->SetVolumen(manejadorStream, volumen);
}

bool IsSonidoActivo(uint32_t manejadorStream)
{
    return g_GestorMusica != nullptr && g_GestorMusica->IsActivo(manejadorStream);
}

#include "Juego/Mapa/DescripcionFachada.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr int32_t TAM_TEXTO_FACHADA = 101;  // texts of at most 100 characters
constexpr double FACTOR_ANGULO = 2147483648.0 * 0.31830987732601135;
constexpr int32_t CUARTO = 0x40000000;
constexpr int32_t TIPO_COMPOR_PUERTA = 2;

int32_t AnguloBinario(double radianes)
{
    const double u = std::trunc(radianes * FACTOR_ANGULO);
    if (!(std::fabs(u) < 9.0e18)) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(u)));
}

int32_t Suma(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }

void Texto(const NodoDatos* nodo, const char* clave, char* buffer)
{
    buffer[0] = '\0';
    if (nodo != nullptr) nodo->GetCadena(clave, buffer, TAM_TEXTO_FACHADA, "");
}

}  // namespace

void* ElementoFachada::GetObjeto() const
{
    if (tipo == ELEMENTO_VALLA) return valla;
    if (tipo == ELEMENTO_CANALON) return canalon;
    return nullptr;
}

void DescripcionFachada::Libera()
{
    puntos.clear();
    izquierdas.clear();
    derechas.clear();
    mapa.reset();
    elementos.clear();
    escaladores.clear();
    pendientes.clear();
    valida = 0;
}

int32_t DescripcionFachada::Lee(const NodoDatos* nodo)
{
    Libera();
    flags = 0;
    id = -1;
    grupo = -1;
    escenario = 0;
    creceZona = pequenia = 0;
    if (nodo == nullptr) return 1;
    id = nodo->GetInt("ID", 0);
    char nombre[TAM_TEXTO_FACHADA];
    Texto(nodo, "ESC", nombre);
    const int32_t numero = nombre[0] != '\0' ? GetServiciosFachada().GetNumEscenario(nombre) : -1;
    if (numero < 0) return 1;  // an unknown or missing scenario refuses the facade
    escenario = numero;
    valida = 1;
    bool bien = LeeLados(nodo) == 0 && LeeConexiones(nodo) == 0 && LeeElementos(nodo) == 0;
    if (bien) {
        LeeFlags(nodo);
        mapa = std::make_unique<FachadaMap>();
        bien = mapa->Inicializa(this) == 0 && LeeRectangulos(nodo) == 0;
    }
    flags |= FACHADA_LEIDA;
    if (!bien) {
        const uint32_t guardados = flags;
        Libera();
        flags = guardados;
        return 1;
    }
    return 0;
}

int32_t DescripcionFachada::LeeLados(const NodoDatos* nodo)
{
    const NodoDatos* izq = nodo->GetHijo("LADOIZQ");
    const NodoDatos* der = nodo->GetHijo("LADODER");
    const NodoDatos* base = nodo->GetHijo("BASE");
    if (izq == nullptr || der == nullptr || base == nullptr) return 1;
    const float alturaIzq = izq->GetFloat("ALTURAREAL", 0.0f), alturaDer = der->GetFloat("ALTURAREAL", 0.0f);
    const NodoDatos* intermedios = nodo->GetHijo("PUNTOS_INTERMEDIOS");
    const int32_t numIntermedios = intermedios != nullptr ? intermedios->GetNumHijos() : 0;
    if (numIntermedios < 0 || numIntermedios > MAX_PUNTOS_DESCRIPCION - 4) return 1;
    const size_t n = 4 + static_cast<size_t>(numIntermedios);
    puntos.assign(n, PuntoDescripcion{});
    base->GetVector3("BASEIZQ", puntos[0].v, 0.0f, 0.0f, 0.0f);
    base->GetVector3("BASEDER", puntos[1].v, 0.0f, 0.0f, 0.0f);
    puntos[n - 1] = puntos[0];
    puntos[n - 1].v[2] += alturaIzq;
    puntos[2] = puntos[1];
    puntos[2].v[2] += alturaDer;
    for (int32_t i = 0; i < numIntermedios; ++i) {
        const NodoDatos* h = intermedios->GetHijoIndice(i);
        if (h != nullptr) h->ComoVector3(puntos[3 + static_cast<size_t>(i)].v);
    }
    const float* l = puntos[0].v;
    const float* r = puntos[1].v;
    longitudBase =
        std::sqrt((r[0] - l[0]) * (r[0] - l[0]) + (r[1] - l[1]) * (r[1] - l[1]) + (r[2] - l[2]) * (r[2] - l[2]));
    CalculaCentro();
    CalculaOrientacion();
    return 0;
}

int32_t DescripcionFachada::LeeConexiones(const NodoDatos* nodo)
{
    for (int lado = 0; lado < 2; ++lado) {
        const NodoDatos* n = nodo->GetHijo(lado == 0 ? "LADOIZQ" : "LADODER");
        const NodoDatos* lista = n != nullptr ? n->GetHijo("CONEXIONES") : nullptr;
        std::vector<ConexionFachada>& destino = lado == 0 ? izquierdas : derechas;
        destino.clear();
        if (lista == nullptr) continue;
        const int32_t num = lista->GetNumHijos();
        if (num > MAX_CONEXIONES_FACHADA) return 1;
        for (int32_t i = 0; i < num; ++i) {
            const NodoDatos* h = lista->GetHijoIndice(i);
            ConexionFachada c;
            c.idVecina = h != nullptr ? h->GetInt("FACHADA", -1) : -1;
            destino.push_back(c);
        }
    }
    return 0;
}

int32_t DescripcionFachada::LeeElementos(const NodoDatos* nodo)
{
    elementos.clear();
    const NodoDatos* lista = nodo->GetHijo("ELEMENTOS_SOBRE_FACHADA");
    if (lista == nullptr) return 0;
    const int32_t num = lista->GetNumHijos();
    if (num > MAX_ELEMENTOS_FACHADA) return 1;
    for (int32_t i = 0; i < num; ++i) {
        const NodoDatos* h = lista->GetHijoIndice(i);
        char nombre[TAM_TEXTO_FACHADA], tipo[TAM_TEXTO_FACHADA];
        Texto(h, "ELEMENTO", nombre);
        Texto(h, "TIPO", tipo);
        ElementoFachada e;
        e.arista = (h != nullptr ? h->GetInt("ARISTA", 0) : 0) - 2;
        bool bien = true;
        if (std::strcmp(tipo, "VALLA") == 0) {
            e.tipo = ELEMENTO_VALLA;
            e.valla = GetServiciosFachada().BuscaBicho(nombre, true);
            bien = e.valla != nullptr;
        } else if (std::strcmp(tipo, "CANALON") == 0) {
            e.tipo = ELEMENTO_CANALON;
            e.canalon = GetServiciosFachada().BuscaCable(nombre);
            bien = e.canalon != nullptr;
        } else if (std::strcmp(tipo, "SALIDA") == 0) {
            e.tipo = ELEMENTO_SALIDA;
        } else {
            bien = false;
        }
        if (!bien) {
            elementos.clear();
            return 1;
        }
        elementos.push_back(e);
    }
    return 0;
}

void DescripcionFachada::LeeFlags(const NodoDatos* nodo)
{
    flags = 0;
    creceZona = nodo->GetBool("ZONASELCRECE", false) ? 1 : 0;
    pequenia = nodo->GetBool("FACHADAPEQUENIA", false) ? 1 : 0;
    const NodoDatos* lista = nodo->GetHijo("FLAGS");
    if (lista == nullptr) return;
    for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
        const NodoDatos* h = lista->GetHijoIndice(i);
        if (h == nullptr) continue;
        char texto[TAM_TEXTO_FACHADA] = {};
        h->ValorCadena(texto, TAM_TEXTO_FACHADA);
        if (std::strcmp(texto, "BASE_INACCESIBLE") == 0) flags |= FACHADA_BASE_INACCESIBLE;
        if (std::strcmp(texto, "ESCALABLE") == 0) flags |= FACHADA_ESCALABLE;
        if (std::strcmp(texto, "CRAMPEABLE") == 0) flags |= FACHADA_CRAMPEABLE;
    }
}

int32_t DescripcionFachada::LeeRectangulos(const NodoDatos* nodo)
{
    const NodoDatos* lista = nodo->GetHijo("RECTANGULOS");
    if (lista == nullptr) return 0;
    int32_t resultado = 0;
    for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
        const NodoDatos* h = lista->GetHijoIndice(i);
        if (h == nullptr) continue;
        float arribaIzq[3], abajoDer[3];
        h->GetVector3("SUPERIOR_IZQUIERDA", arribaIzq, 0.0f, 0.0f, 0.0f);
        h->GetVector3("INFERIOR_DERECHA", abajoDer, 0.0f, 0.0f, 0.0f);
        const bool bajo = h->GetBool("BAJO", false);
        std::vector<Bicho*> encontrados;
        std::vector<std::string> faltan;
        bool puerta = false;
        if (const NodoDatos* nombres = h->GetHijo("BICHOS_ASOCIADOS")) {
            for (int32_t k = 0; k < nombres->GetNumHijos(); ++k) {
                const NodoDatos* n = nombres->GetHijoIndice(k);
                char texto[TAM_TEXTO_FACHADA] = {};
                if (n != nullptr) n->ValorCadena(texto, TAM_TEXTO_FACHADA);
                Bicho* b = GetServiciosFachada().BuscaBicho(texto, false);
                if (b == nullptr) {
                    faltan.emplace_back(texto);
                    continue;
                }
                encontrados.push_back(b);
                if (GetServiciosFachada().GetTipoCompor(b) == TIPO_COMPOR_PUERTA) puerta = true;
            }
        }
        // One rectangle per entry; names not defined yet wait for it by its id.
        const int32_t idRect = puerta ? mapa->CreaRectanguloPuerta(arribaIzq, abajoDer)
                               : bajo ? mapa->CreaRectanguloBajo(arribaIzq, abajoDer)
                                      : mapa->CreaRectangulo(arribaIzq, abajoDer);
        // A failed entry loses its own rectangle and the loop goes on; the reading answers what the
        // last entry gave.
        resultado = idRect < 0 || !mapa->AnadeBichosARectangulo(idRect, encontrados) ? 1 : 0;
        if (resultado != 0) continue;
        for (std::string& nombre : faltan) pendientes.push_back({std::move(nombre), idRect});
    }
    return resultado;
}

void DescripcionFachada::CalculaCentro()
{
    centro[0] = centro[1] = centro[2] = 0.0f;
    if (puntos.empty()) return;
    for (const PuntoDescripcion& p : puntos) {
        for (int i = 0; i < 3; ++i) centro[i] += p.v[i];
    }
    for (float& c : centro) c /= static_cast<float>(puntos.size());
}

void DescripcionFachada::CalculaOrientacion()
{
    if (puntos.size() < 2) return;
    const float dx = puntos[1].v[0] - puntos[0].v[0], dy = puntos[1].v[1] - puntos[0].v[1];
    const float l = std::sqrt(dx * dx + dy * dy);
    if (l > 0.0f) {
        normalFrente[0] = dy / l, normalFrente[1] = -dx / l;
        normalDetras[0] = -dy / l, normalDetras[1] = dx / l;
    }
    const int32_t a = AnguloBinario(std::atan2(dy, dx));
    anguloIzquierda = Suma(a, CUARTO);
    anguloDerecha = Suma(a, -CUARTO);
}

void DescripcionFachada::GetBase3d(float izquierda[3], float derecha[3]) const
{
    if (puntos.size() < 2) return;
    for (int i = 0; i < 3; ++i) {
        if (izquierda != nullptr) izquierda[i] = puntos[0].v[i];
        if (derecha != nullptr) derecha[i] = puntos[1].v[i];
    }
}

void DescripcionFachada::GetBase2d(float izquierda[2], float derecha[2]) const
{
    if (puntos.size() < 2) return;
    for (int i = 0; i < 2; ++i) {
        if (izquierda != nullptr) izquierda[i] = puntos[0].v[i];
        if (derecha != nullptr) derecha[i] = puntos[1].v[i];
    }
}

void DescripcionFachada::GetDimensiones(float d[3]) const
{
    d[0] = d[1] = d[2] = 0.0f;
    if (puntos.size() < 2) return;
    for (int i = 0; i < 3; ++i) d[i] = puntos[1].v[i] - puntos[0].v[i];
}

float DescripcionFachada::GetAlturaBaseEn(float t) const
{
    if (puntos.size() < 2) return 0.0f;
    return puntos[0].v[2] + (puntos[1].v[2] - puntos[0].v[2]) * t;
}

void DescripcionFachada::GetVectorBase2d(float d[2]) const
{
    d[0] = d[1] = 0.0f;
    if (puntos.size() < 2) return;
    d[0] = puntos[1].v[0] - puntos[0].v[0];
    d[1] = puntos[1].v[1] - puntos[0].v[1];
}

void DescripcionFachada::GetDireccionBase2d(float d[2]) const
{
    GetVectorBase2d(d);
    const float l = std::sqrt(d[0] * d[0] + d[1] * d[1]);
    if (l > 0.0f) d[0] /= l, d[1] /= l;
}

void DescripcionFachada::GetDireccionBase3d(float d[3]) const
{
    GetDimensiones(d);
    const float l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (l > 0.0f) d[0] /= l, d[1] /= l, d[2] /= l;
}

ElementoFachada* DescripcionFachada::BuscaElementoPorArista(int32_t arista)
{
    ElementoFachada* r = nullptr;
    for (ElementoFachada& e : elementos) {
        if (e.arista == arista) r = &e;
    }
    return r;
}

ElementoFachada* DescripcionFachada::BuscaElementoPorObjeto(const void* objeto)
{
    ElementoFachada* r = nullptr;
    for (ElementoFachada& e : elementos) {
        if (e.GetObjeto() == objeto) r = &e;
    }
    return r;
}

bool DescripcionFachada::BuscaElementoDeArista(int32_t arista, int32_t* tipo, void** objeto)
{
    if (arista >= GetNumPuntos() - 3) return false;
    const ElementoFachada* e = BuscaElementoPorArista(arista);
    if (e == nullptr) return false;
    if (tipo != nullptr) *tipo = e->tipo;
    if (objeto != nullptr) *objeto = e->GetObjeto();
    return true;
}

bool DescripcionFachada::IsConectadaIzq(const DescripcionFachada* d) const
{
    if (!valida || d == nullptr) return false;
    for (const ConexionFachada& c : izquierdas) {
        if (c.vecina != nullptr && c.vecina->id == d->id) return true;
    }
    return false;
}

bool DescripcionFachada::IsConectadaDer(const DescripcionFachada* d) const
{
    if (!valida || d == nullptr) return false;
    for (const ConexionFachada& c : derechas) {
        if (c.vecina != nullptr && c.vecina->id == d->id) return true;
    }
    return false;
}

ConexionFachada* DescripcionFachada::BuscaConexionReciproca(const ConexionFachada& c, bool izquierda)
{
    if (c.vecina == nullptr) return nullptr;
    for (ConexionFachada& r : izquierda ? c.vecina->derechas : c.vecina->izquierdas) {
        if (r.vecina == this) return &r;
    }
    return nullptr;
}

void DescripcionFachada::EnlazaConexiones()
{
    EnlazaConexiones([](int32_t id) { return GetServiciosFachada().BuscaDescripcionFachada(id); });
}

void DescripcionFachada::EnlazaConexiones(const std::function<DescripcionFachada*(int32_t)>& busca)
{
    for (auto* lista : {&izquierdas, &derechas}) {
        for (ConexionFachada& c : *lista) {
            c.vecina = c.idVecina >= 0 ? busca(c.idVecina) : nullptr;
            c.reciproca = nullptr;
        }
    }
}

void DescripcionFachada::CalculaConexiones()
{
    if (puntos.size() < 4 || mapa == nullptr) return;
    const size_t n = puntos.size();
    for (int lado = 0; lado < 2; ++lado) {
        const bool izquierda = lado == 0;
        for (ConexionFachada& c : izquierda ? izquierdas : derechas) {
            DescripcionFachada* v = c.vecina;
            if (v == nullptr || v->puntos.size() < 4) continue;
            const size_t nv = v->puntos.size();
            const float* base = izquierda ? puntos[0].v : puntos[1].v;
            const float* cima = izquierda ? puntos[n - 1].v : puntos[2].v;
            const float* baseVecina = izquierda ? v->puntos[1].v : v->puntos[0].v;
            const float* cimaVecina = izquierda ? v->puntos[2].v : v->puntos[nv - 1].v;
            c.abajo[0] = base[0], c.abajo[1] = base[1], c.abajo[2] = std::max(base[2], baseVecina[2]);
            c.arriba[0] = cima[0], c.arriba[1] = cima[1], c.arriba[2] = std::min(cima[2], cimaVecina[2]);
            const PuntoFachada a = mapa->APosicionFachada(c.abajo), b = mapa->APosicionFachada(c.arriba);
            c.abajoFachada[0] = a.u, c.abajoFachada[1] = a.v;
            c.arribaFachada[0] = b.u, c.arribaFachada[1] = b.v;
            c.reciproca = BuscaConexionReciproca(c, izquierda);
        }
    }
    mapa->ConstruyeRectangulos();
}

void DescripcionFachada::CalculaGiroConexiones()
{
    constexpr double PI_SIMPLE = 3.1415927410125732;
    for (int lado = 0; lado < 2; ++lado) {
        const bool izquierda = lado == 0;
        for (ConexionFachada& c : izquierda ? izquierdas : derechas) {
            DescripcionFachada* v = c.vecina;
            const ConexionFachada* r = c.reciproca;
            if (v == nullptr || r == nullptr || v->mapa == nullptr || mapa == nullptr) continue;
            const PuntoFachada u =
                izquierda ? v->mapa->APosicionFachada(v->puntos[1].v) : mapa->APosicionFachada(puntos[1].v);
            const float vertical = (v->puntos[0].v[2] - r->abajo[2]) + (c.abajo[2] - puntos[0].v[2]);
            c.desplazamiento[0] = izquierda ? -u.u : u.u;
            c.desplazamiento[1] = vertical;
            const double t = anguloDerecha * PI_SIMPLE / 2147483648.0, s = v->anguloDerecha * PI_SIMPLE / 2147483648.0;
            const double giro = std::cos(t) * std::sin(s) - std::sin(t) * std::cos(s);
            c.giraFuera = (izquierda ? giro > 0.0 : giro < 0.0) ? 1 : 0;
            float e[2], f[2];
            GetDireccionBase2d(e);
            v->GetDireccionBase2d(f);
            const double producto =
                std::clamp(-(static_cast<double>(e[0]) * f[0] + static_cast<double>(e[1]) * f[1]), -1.0, 1.0);
            c.anguloEsquina = AnguloBinario(std::acos(producto));
        }
    }
}

void DescripcionFachada::PreparaTrasCarga()
{
    for (NombrePendiente& p : pendientes) {
        Bicho* b = GetServiciosFachada().BuscaBicho(p.nombre.c_str(), true);
        if (b != nullptr && mapa != nullptr) mapa->AnadeBichoARectangulo(p.idRectangulo, b);
    }
    pendientes.clear();
    CalculaConexiones();
    CalculaGiroConexiones();
    if (mapa != nullptr) mapa->AvisaVentanas();
    for (ElementoFachada& e : elementos) {
        if (e.tipo == ELEMENTO_VALLA && e.valla != nullptr) GetServiciosFachada().AvisaValla(e.valla, this);
    }
}

void DescripcionFachada::MarcaTick() { marca = GetServiciosFachada().GetMarcaFrame(); }

bool DescripcionFachada::IsMarcadaEsteTick() const { return marca == GetServiciosFachada().GetMarcaFrame(); }

void DescripcionFachada::MarcaGrupo(int32_t nuevoGrupo)
{
    grupo = nuevoGrupo;
    for (auto* lista : {&izquierdas, &derechas}) {
        for (ConexionFachada& c : *lista) {
            if (c.vecina == nullptr || c.vecina->IsMarcadaEsteTick()) continue;
            c.vecina->MarcaTick();
            c.vecina->MarcaGrupo(nuevoGrupo);
        }
    }
}

void AgrupaFachadas(DescripcionFachada* const* lista, int32_t numero)
{
    for (int32_t i = 0; i < numero; ++i) {
        DescripcionFachada* d = lista[i];
        if (d == nullptr || d->IsMarcadaEsteTick()) continue;
        d->MarcaTick();
        d->MarcaGrupo(i);
    }
}

int32_t DescripcionFachada::AnadeBichoAsociado(Bicho* b)
{
    if (b == nullptr) return 1;
    escaladores.push_back(b);
    return 0;
}

int32_t DescripcionFachada::QuitaBichoAsociado(Bicho* b)
{
    if (b == nullptr || GetServiciosFachada().GetFachadaBicho(b) != this) return 1;
    auto it = std::find(escaladores.begin(), escaladores.end(), b);
    if (it == escaladores.end()) return 1;
    escaladores.erase(it);
    return 0;
}

bool DescripcionFachada::IsBichoEnFachada(const Bicho* b) const
{
    return b != nullptr && GetServiciosFachada().GetFachadaBicho(b) == this;
}

int32_t DescripcionFachada::APosicionFachadaBicho(const Bicho* b, PuntoFachada* salida) const
{
    if (b == nullptr || salida == nullptr || mapa == nullptr) return 1;
    const float p[3] = {GetPosicionBicho(b).x, GetPosicionBicho(b).y, GetPosicionBicho(b).z};
    *salida = mapa->APosicionFachada(p);
    return 0;
}

int32_t DescripcionFachada::SerializaConexiones(int32_t guardando, std::vector<ConexionFachada>& lista, int32_t numero,
                                                FlujoGrabaCarga* flujo)
{
    int32_t hay = lista.empty() ? 0 : 1;
    if (GrabaCargaValor(guardando, &hay, flujo)) return 1;
    if (!guardando) {
        if (numero < 0 || numero > MAX_CONEXIONES_FACHADA || (hay != 0) != (numero != 0)) return 1;
        lista.assign(static_cast<size_t>(numero), ConexionFachada{});
    }
    for (ConexionFachada& c : lista) {
        for (float* v : {&c.abajo[0], &c.abajo[1], &c.abajo[2], &c.arriba[0], &c.arriba[1], &c.arriba[2],
                         &c.abajoFachada[0], &c.abajoFachada[1], &c.arribaFachada[0], &c.arribaFachada[1],
                         &c.desplazamiento[0], &c.desplazamiento[1]}) {
            if (GrabaCargaValor(guardando, v, flujo)) return 1;
        }
        uint8_t relleno[3] = {0, 0, 0};
        if (GrabaCargaValor(guardando, &c.giraFuera, flujo) || GrabaCargaBytes(flujo, guardando, relleno, 3) ||
            GrabaCargaValor(guardando, &c.anguloEsquina, flujo) || GrabaCargaValor(guardando, &c.idVecina, flujo) ||
            GrabaCargaValor(guardando, &c.reservado, flujo))
            return 1;
    }
    return 0;
}

int32_t DescripcionFachada::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    if (!guardando) Libera();
    // A save that fails leaves the description as it was; a failed load leaves it empty.
    auto falla = [&]() {
        if (!guardando) Libera();
        return 1;
    };
    if (GrabaCargaValor(guardando, &valida, flujo)) return falla();
    if (!valida) return 0;
    int32_t numPuntos = GetNumPuntos();
    if (GrabaCargaValor(guardando, &flags, flujo) || GrabaCargaValor(guardando, &id, flujo) ||
        GrabaCargaValor(guardando, &grupo, flujo) || GrabaCargaValor(guardando, &escenario, flujo) ||
        GrabaCargaValor(guardando, &numPuntos, flujo))
        return falla();
    int32_t hay = puntos.empty() ? 0 : 1;
    if (GrabaCargaValor(guardando, &hay, flujo)) return falla();
    if (!guardando) {
        if (numPuntos < 0 || numPuntos > MAX_PUNTOS_DESCRIPCION || (hay != 0) != (numPuntos != 0)) return falla();
        puntos.assign(static_cast<size_t>(numPuntos), PuntoDescripcion{});
    }
    for (PuntoDescripcion& p : puntos) {
        for (float& v : p.v) {
            if (GrabaCargaValor(guardando, &v, flujo)) return falla();
        }
    }
    int32_t numIzq = static_cast<int32_t>(izquierdas.size()), numDer = static_cast<int32_t>(derechas.size());
    for (float* v :
         {&centro[0], &centro[1], &centro[2], &normalFrente[0], &normalFrente[1], &normalDetras[0], &normalDetras[1]}) {
        if (GrabaCargaValor(guardando, v, flujo)) return falla();
    }
    if (GrabaCargaValor(guardando, &anguloDerecha, flujo) || GrabaCargaValor(guardando, &anguloIzquierda, flujo) ||
        GrabaCargaValor(guardando, &longitudBase, flujo) || GrabaCargaValor(guardando, &numIzq, flujo) ||
        GrabaCargaValor(guardando, &numDer, flujo))
        return falla();
    int32_t numElementos = static_cast<int32_t>(elementos.size());
    if (GrabaCargaValor(guardando, &numElementos, flujo) || GrabaCargaValor(guardando, &reservado, flujo) ||
        GrabaCargaValor(guardando, &creceZona, flujo) || GrabaCargaValor(guardando, &pequenia, flujo))
        return falla();
    if (!guardando && (numElementos < 0 || numElementos > MAX_ELEMENTOS_FACHADA)) return falla();
    hay = mapa ? 1 : 0;
    if (GrabaCargaValor(guardando, &hay, flujo)) return falla();
    if (hay != 0) {
        if (!guardando) mapa = std::make_unique<FachadaMap>();
        mapa->descripcion = this;
        if (mapa->Serializa(guardando, flujo)) return falla();
    }
    if (SerializaConexiones(guardando, izquierdas, numIzq, flujo) ||
        SerializaConexiones(guardando, derechas, numDer, flujo))
        return falla();
    if (!guardando) elementos.assign(static_cast<size_t>(numElementos), ElementoFachada{});
    for (ElementoFachada& e : elementos) {
        if (GrabaCargaValor(guardando, &e.arista, flujo) || GrabaCargaValor(guardando, &e.tipo, flujo)) return falla();
        if (e.tipo == ELEMENTO_VALLA) {
            if (GrabaCargaBicho(guardando, &e.valla, flujo)) return falla();
        } else if (e.tipo == ELEMENTO_CANALON) {
            if (GrabaCargaPunteroCable(guardando, &e.canalon, flujo)) return falla();
        } else if (e.tipo != ELEMENTO_SALIDA) {
            return falla();
        }
    }
    if (!guardando) {
        if (mapa) mapa->descripcion = this;
        escaladores.clear();
    }
    return 0;
}

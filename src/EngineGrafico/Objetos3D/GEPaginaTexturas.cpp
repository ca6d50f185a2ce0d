#include "EngineGrafico/Objetos3D/GEPaginaTexturas.h"

#include <new>
#include <vector>

uint8_t* GENodoPagina::Reserva(int32_t anchoPedido, int32_t altoPedido)
{
    const bool sinHijos = hijos[0] == nullptr;
    if (lleno) return nullptr;
    if (sinHijos && anchoPedido == ancho && altoPedido == alto) {
        lleno = 1;
        return texels;
    }
    if (ancho < anchoPedido || alto < altoPedido) return nullptr;
    if (!sinHijos) {
        uint8_t* hallado = nullptr;
        for (auto& hijo : hijos) {
            if (hijo != nullptr && (hallado = hijo->Reserva(anchoPedido, altoPedido)) != nullptr) break;
        }
        bool todos = true;
        for (auto& hijo : hijos) todos = todos && (hijo == nullptr || hijo->lleno);
        lleno = todos ? 1 : 0;
        return hallado;
    }
    auto nodo = [](uint8_t* p, int32_t w, int32_t h) {
        auto n = std::unique_ptr<GENodoPagina>(new (std::nothrow) GENodoPagina);
        if (n != nullptr) {
            n->texels = p;
            n->ancho = w;
            n->alto = h;
        }
        return n;
    };
    hijos[0] = nodo(texels, anchoPedido, altoPedido);
    if (anchoPedido < ancho) hijos[1] = nodo(texels + anchoPedido, ancho - anchoPedido, altoPedido);
    if (altoPedido < alto) hijos[2] = nodo(texels + altoPedido * GEPaginaTexturas::kLado, ancho, alto - altoPedido);
    if (hijos[0] == nullptr || (anchoPedido < ancho && hijos[1] == nullptr) ||
        (altoPedido < alto && hijos[2] == nullptr)) {
        for (auto& hijo : hijos) hijo.reset();
        return nullptr;
    }
    return hijos[0]->Reserva(anchoPedido, altoPedido);
}

std::unique_ptr<GEPaginaTexturas> GEPaginaTexturas::Crea()
{
    std::unique_ptr<GEPaginaTexturas> pagina(new (std::nothrow) GEPaginaTexturas);
    if (pagina == nullptr) return nullptr;
    pagina->texels.reset(new (std::nothrow) uint8_t[kBytes]());
    if (pagina->texels == nullptr) return nullptr;
    pagina->raiz.texels = pagina->texels.get();
    pagina->raiz.ancho = kLado;
    pagina->raiz.alto = kLado;
    return pagina;
}

void GEPaginaTexturas::CambiaDisposicion(bool aEntrelazado)
{
    const std::vector<uint8_t> copia(texels.get(), texels.get() + kBytes);
    for (uint32_t d = 0; d < static_cast<uint32_t>(kBytes); ++d) {
        if (aEntrelazado)
            texels[AEntrelazado(d)] = copia[d];
        else
            texels[APlano(d)] = copia[d];
    }
}

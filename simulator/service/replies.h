// The bodies that the stand-in service answers with.
#pragma once

#include "simulator/service/ledger.h"

namespace zel::sim {

enum class Picture { Page, Thumbnail };

Reply textReply(std::string text, int status = 200);

Reply acceptedReply(const Record& record);
Reply declinedReply();
Reply conversionReply(int converted, int pages);
Reply metadataReply(const Record& record);
Reply pictureReply(const Book& book, Picture picture, int n);

Reply bookWebPage(const Book& book);
Reply helpWebPage();

}  // namespace zel::sim
